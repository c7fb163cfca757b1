# A thin front for CMake. Every target installs the Debian packages that it misses.

JOBS ?= $(shell nproc)

.PHONY: build run test sanitize lint format clean

build:
	@scripts/install-packages.sh build
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

# Builds only the example host and the sample languages, and shows what they can do.
run:
	@scripts/install-packages.sh build
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target morph
	@scripts/tour.sh

test: build
	ctest --preset default -j $(JOBS)

sanitize: sanitize-asan sanitize-tsan

sanitize-%:
	@scripts/install-packages.sh build
	cmake --preset $*
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $* -j $(JOBS)

lint:
	@scripts/install-packages.sh build lint
	cmake --preset default
	JOBS=$(JOBS) scripts/lint.sh

format:
	@scripts/install-packages.sh lint
	git ls-files '*.h' '*.cpp' | xargs clang-format-19 -i

clean:
	rm -rf build
