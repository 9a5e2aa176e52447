# make run   installs what is missing, builds, and starts Rotaweave on the default database
# make test  installs what is missing, builds, and runs every test
# make package builds a .deb of the program
# make demo  builds, makes demo.db with a sample centre when it is missing, and starts on it
# make bench builds and runs every bench_* at 50, 500 and 5,000 employees (BENCH_SIZES)
# make bench-pg runs every bench_* at 500 employees on a throwaway PostgreSQL server
# make translations updates translations/rotaweave_en.ts from the texts in src/ (lupdate)
# make sanitize builds a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer in
#               build-sanitize/ and runs every test under them
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

BENCH_SIZES ?= 50 500 5000
BENCH_SECONDS ?= 5
DEMO_DB ?= demo.db
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer

.PHONY: all deps configure build run test package clean format demo bench bench-pg sanitize translations

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS)

# The development database lives in the build folder; an installed program uses the user's data folder.
run: build
	$(BUILD_DIR)/rotaweave --database $(BUILD_DIR)/rotaweave.db $(ARGS)

# A sample centre of 500 employees (about 300 shifts and 270,000 held bookings; some 10 s to make,
# once); the first start asks for the first Admin.
demo: build
	@test -f $(DEMO_DB) || $(BUILD_DIR)/rotaweave --database $(DEMO_DB) --sample-centre
	$(BUILD_DIR)/rotaweave --database $(DEMO_DB)

# Each bench prints "case: X ms" beside "case_raw: Y ms"; at sizes other than 500 the names end
# in _<size>. Each size's centre is filled once (about 70 s at 5,000 employees) and kept in
# ~/.cache/rotaweave-bench for the next bench and the next run; the 5,000-employee runs take
# minutes each.
bench: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS) --target benches
	@for size in $(BENCH_SIZES); do \
		for b in $(BUILD_DIR)/bench/bench_*; do \
			[ -x "$$b" ] || continue; \
			echo "== $$(basename $$b) --employees $$size"; \
			QT_QPA_PLATFORM=offscreen "$$b" --employees $$size --seconds $(BENCH_SECONDS) || exit 1; \
		done; \
	done

# The same benches on PostgreSQL: a throwaway server of the tests' kind (default durability
# settings), the 500-employee centre made in it, every case named pg_… beside its raw twin.
bench-pg: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS) --target benches pg_test_server
	@server=$$(mktemp -d)/server; \
	ROTAWEAVE_PG_DURABLE=1 $(BUILD_DIR)/tests/pg_test_server start $$server || exit 1; \
	port=$$(sed -n 's/^port=//p' $$server/server.info); \
	for b in $(BUILD_DIR)/bench/bench_*; do \
		[ -x "$$b" ] || continue; \
		echo "== $$(basename $$b) --postgres"; \
		QT_QPA_PLATFORM=offscreen "$$b" --employees 500 --seconds $(BENCH_SECONDS) \
			--postgres postgresql://rotaweave@127.0.0.1:$$port/postgres || status=1; \
	done; \
	$(BUILD_DIR)/tests/pg_test_server stop $$server; exit $${status:-0}

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Every test on a Debug build under AddressSanitizer (use after free, overflows, leaks) and
# UndefinedBehaviorSanitizer (calls through a destroyed object's type, overflows, misaligned
# access): the first fault stops its test with a stack. Line tables only (-g1) are enough for
# the stacks. Leaks inside system libraries are suppressed in scripts/lsan.supp, each explained.
sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@cmake --build $(SANITIZE_DIR) -j$(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
		ctest --output-on-failure -j$(JOBS)

# Not part of build or test: only a translator's file is made, and English is the only language shipped.
translations: configure
	@cmake --build $(BUILD_DIR) --target translations

# A .deb in build/ (install it with: sudo apt install ./build/rotaweave_*.deb)
package: build
	cd $(BUILD_DIR) && cpack

format:
	clang-format -i $$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h')

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
