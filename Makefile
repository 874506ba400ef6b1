# The README's two commands: `make run` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: run test bench build deps clean fuzz

deps:
	@scripts/install-deps

# Only the two executables a player runs (the game and the services stand-in), not the test suites and fuzz
# replays that `test` builds, nor the benchmarks that `bench` builds.
build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target hovren hovren-services

run: build
	@build/release/app/hovren $(ARGS)

test: deps
	@cmake --preset asan >/dev/null
	@ln -sfn build/asan/compile_commands.json compile_commands.json
	@cmake --build --preset asan -j $(JOBS)
	@scripts/run-tests asan -j $(JOBS)

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target benchmarks
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

# Not part of `test`: builds the libFuzzer targets with clang in build/fuzz and runs each FUZZ_SECONDS.
fuzz:
	@scripts/install-deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/run-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
