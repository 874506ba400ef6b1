# The README's two commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test bench build deps clean

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	@build/release/app/hovren $(ARGS)

test: deps
	@cmake --preset asan >/dev/null
	@ln -sfn build/asan/compile_commands.json compile_commands.json
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
