# Makefile: a thin driver over CMake.
#
#   make                               build narv in build-release/
#   make test                          build and run every test (scripts/test, in build/
#                                      and build-sanitize/)
#   make install [PREFIX=/usr/local]   install the binary, the man page and the games
#   make install DESTDIR=/stage        the same, staged under /stage (for packaging)
#   make clean                         remove what the build produced

# The release build has no tests, so building and installing need neither GoogleTest nor
# the test tools; it lives apart from the test builds of scripts/test.
PREFIX ?= /usr/local
BUILD_DIR ?= build-release
CMAKE ?= cmake
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build test install clean

all: build

build:
	$(CMAKE) -S . -B $(BUILD_DIR) -DBUILD_TESTING=OFF
	$(CMAKE) --build $(BUILD_DIR) -j$(JOBS)

test:
	scripts/test

# cmake --install honours DESTDIR from the environment; it is passed on explicitly so that
# `make install DESTDIR=...` works as well as `DESTDIR=... make install`.
install: build
	DESTDIR="$(DESTDIR)" $(CMAKE) --install $(BUILD_DIR) --prefix "$(PREFIX)"

clean:
	@if [ -d $(BUILD_DIR) ]; then $(CMAKE) --build $(BUILD_DIR) --target clean; fi
