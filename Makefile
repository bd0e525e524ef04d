# The one entry point for people: make, make test, make play, make sanitize.
JOBS ?= $(shell nproc)
WERROR ?= OFF
CMAKE_FLAGS ?=

.PHONY: all build deps test play sanitize veltrac klotski format clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B build -G Ninja -DWERROR=$(WERROR) $(CMAKE_FLAGS) > build.configure.log || \
	  { cat build.configure.log; exit 1; }
	@rm -f build.configure.log
	@cmake --build build -j $(JOBS)
	@ln -sf build/compile_commands.json compile_commands.json

test: build
	@ctest --test-dir build --output-on-failure -j $(JOBS)

play: build
	@if [ -x build/bin/stacker ]; then build/bin/stacker; \
	else echo "stacker is not built yet: the game is still being written." >&2; exit 1; fi

veltrac klotski: build
	@if [ -x build/bin/$@ ]; then cd build/bin && ./$@; \
	else echo "$@ is not built yet." >&2; exit 1; fi

sanitize: deps
	@cmake -S . -B build-asan -G Ninja -DSANITIZE=ON -DWERROR=$(WERROR) $(CMAKE_FLAGS) > build-asan.configure.log || \
	  { cat build-asan.configure.log; exit 1; }
	@rm -f build-asan.configure.log
	@cmake --build build-asan -j $(JOBS)
	@ctest --test-dir build-asan --output-on-failure -j $(JOBS)

format:
	@git ls-files '*.cpp' '*.h' '*.hpp' '*.c' | xargs clang-format -i

clean:
	rm -rf build build-asan build-fuzz compile_commands.json
