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

# The header check (every header under src/ and app/ compiles alone) and the GCC check (scripts/gcc-check:
# every source compiled with GCC and the release flags, warnings as errors) are builds of their own that run
# beside the tests at the lowest priority, on the cores they leave idle; a header that fails the one or a
# source that warns under the other fails `make test`. Beside the tests the GCC check starts a compile only
# while the load is below the jobs; when the tests end it is stopped and run again on all the jobs, going on
# from where it stopped.
test: deps
	@cmake --preset asan >/dev/null
	@ln -sfn build/asan/compile_commands.json compile_commands.json
	@cmake --build --preset asan -j $(JOBS)
	@nice -n 19 ninja -C build/asan/header-check -k 0 -j $(JOBS) >build/asan/header-check.log 2>&1 & check=$$!; \
	nice -n 19 scripts/gcc-check $(JOBS) --beside >build/gcc-check-beside.log 2>&1 & gcc=$$!; \
	scripts/run-tests asan -j $(JOBS); tests=$$?; \
	kill $$gcc 2>/dev/null; wait $$gcc; \
	nice -n 19 scripts/gcc-check $(JOBS) >build/gcc-check.log 2>&1; gccstatus=$$?; \
	failed=0; \
	if wait $$check; then \
	  echo "Header check: every header compiles alone ($$(grep -c '] Header compiles alone' build/asan/header-check.log) checked again)"; \
	else \
	  grep -v '^\[' build/asan/header-check.log | head -n 200; \
	  echo "Headers that do not compile alone: $$(grep -c '^FAILED' build/asan/header-check.log) (build/asan/header-check.log)"; \
	  failed=1; \
	fi; \
	if [ $$gccstatus -eq 0 ]; then \
	  echo "GCC check: no warning ($$(cat build/gcc-check-beside.log build/gcc-check.log | grep -c '] Building C') sources compiled again)"; \
	else \
	  grep -v '^\[' build/gcc-check.log | head -n 200; \
	  echo "Sources that warn or fail under GCC: $$(grep -c '^FAILED' build/gcc-check.log) (build/gcc-check.log)"; \
	  failed=1; \
	fi; \
	if [ $$failed -ne 0 ]; then exit 1; fi; \
	exit $$tests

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
