# Makefile: a thin driver over CMake.
#
#   make                               build narv in build-release/
#   make test                          build and run every test (scripts/test, in build/
#                                      and build-sanitize/)
#   make install [PREFIX=/usr/local]   install the binary (stripped), the man page, the
#                                      games and the guides
#   make install DESTDIR=/stage        the same, staged under /stage (for packaging)
#   make uninstall [DESTDIR=/stage]    remove what the last `make install` installed
#   make clean                         remove what the build produced

# The release build has no tests, so building and installing need neither GoogleTest nor
# the test tools; it lives apart from the test builds of scripts/test.
PREFIX ?= /usr/local
BUILD_DIR ?= build-release
CMAKE ?= cmake
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build test install uninstall clean

all: build

build:
	$(CMAKE) -S . -B $(BUILD_DIR) -DBUILD_TESTING=OFF
	$(CMAKE) --build $(BUILD_DIR) -j$(JOBS)

test:
	scripts/test

# cmake --install honours DESTDIR from the environment; it is passed on explicitly so that
# `make install DESTDIR=...` works as well as `DESTDIR=... make install`. The installed
# binary is stripped; the one in $(BUILD_DIR) keeps its debug information.
install: build
	DESTDIR="$(DESTDIR)" $(CMAKE) --install $(BUILD_DIR) --prefix "$(PREFIX)" --strip

# Removes the files listed in $(BUILD_DIR)/install_manifest.txt, which the last install
# wrote, under the same DESTDIR; PREFIX is not needed, the list holds full paths.
uninstall:
	DESTDIR="$(DESTDIR)" $(CMAKE) -DBUILD_DIR=$(BUILD_DIR) -P cmake/uninstall.cmake

clean:
	@if [ -d $(BUILD_DIR) ]; then $(CMAKE) --build $(BUILD_DIR) --target clean; fi
