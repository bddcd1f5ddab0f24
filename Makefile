# Thin commands over the CMake presets. Each first installs the Debian packages that it is missing.

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

.PHONY: build play test bench soak format check-format tidy screenshots
.NOTPARALLEL:

## The optimised game and its tools, in build/release/bin/.
build:
	@scripts/install-packages play
	cmake --preset release --log-level=WARNING
	cmake --build --preset release --parallel $(JOBS)

## Builds the game and opens it. Options go in ARGS: make play ARGS="--language de"
play: build
	build/release/bin/quillora $(ARGS)

## All tests, under the sanitizers, and then the optimised libquillora.so in a JVM. They need no display, GPU or
## sound card.
test:
	@scripts/install-packages play test
	cmake --preset sanitize --log-level=WARNING
	cmake --build --preset sanitize --parallel $(JOBS)
	ctest --preset sanitize --parallel $(JOBS) --no-tests=error --timeout 600
	cmake --preset release --log-level=WARNING
	cmake --build --preset release --parallel $(JOBS) --target quillora_jni
	LD_LIBRARY_PATH=build/release/lib build/sanitize/bin/jvm-tests --gtest_brief=1

## Measures the optimised game against its targets for speed and memory. Best on an otherwise idle machine.
bench: build
	build/release/bin/quillora-bench $(ARGS)

## The long trials: every level in every language, 200 kills, and a million random inputs under the sanitizers.
soak: build
	@scripts/install-packages test
	cmake --preset sanitize --log-level=WARNING
	cmake --build --preset sanitize --parallel $(JOBS) --target quillora-soak
	build/release/bin/quillora-soak --jobs $(JOBS) levels
	build/release/bin/quillora-soak --jobs $(JOBS) kills
	build/sanitize/bin/quillora-soak --jobs $(JOBS) monkey --reach-all

format:
	@scripts/install-packages format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages format
	@clang-format --dry-run --Werror $(SOURCES)

## clang-tidy can't read GCC's precompiled headers, so it gets a build folder without them.
tidy:
	@scripts/install-packages play test tidy
	cmake --preset tidy --log-level=WARNING
	run-clang-tidy -p build/tidy -j $(JOBS) -quiet

screenshots: build
	@scripts/install-packages screenshots
	scripts/screenshots
