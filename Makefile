# Short names for the CMake presets. Each target first installs the Debian packages that it lacks.

MAKEFLAGS += --no-print-directory

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
FUZZ_SECONDS ?= 60
BENCH_FLAGS ?=

BUILD_TOOLS := g++ cmake make
TEST_TOOLS := $(BUILD_TOOLS) libgtest-dev libgmock-dev polyglot
CLANG_TOOLS := clang libclang-rt-dev
SOURCES := $(wildcard $(foreach folder,src tests bench fuzz,$(folder)/*.h $(folder)/*.cpp))

# $(call build,PRESET,PACKAGES) keeps off standard input and output, which belong to the engine.
build = { scripts/require $(2) && cmake --preset $(1) && \
	  MAKEFLAGS= MAKELEVEL= cmake --build --preset $(1) --parallel $(JOBS); } </dev/null >&2

.PHONY: engine run test asan tsan bench fuzz format format-check tidy clean
.NOTPARALLEL:

engine:
	@$(call build,release,$(BUILD_TOOLS))

run: engine
	@build/release/veltrik

test tsan:
	@$(call build,$@,$(TEST_TOOLS))
	ctest --preset $@ --parallel $(JOBS)

asan:
	@$(call build,$@,$(TEST_TOOLS) $(CLANG_TOOLS))
	ctest --preset $@ --parallel $(JOBS)

# Standard error would bury the table under the search's diagnostic lines.
bench:
	@$(call build,$@,$(BUILD_TOOLS) libbenchmark-dev)
	build/bench/bench/veltrik_bench --benchmark_counters_tabular=true --benchmark_time_unit=ms \
	  $(BENCH_FLAGS) 2>build/bench/stderr.txt

fuzz:
	@$(call build,$@,$(BUILD_TOOLS) $(CLANG_TOOLS))
	@mkdir -p build/fuzz/corpus
	build/fuzz/fuzz/veltrik_fuzz build/fuzz/corpus fuzz/seeds -dict=fuzz/uci.dict -max_len=512 \
	  -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/ \
	  -verbosity=0 -print_funcs=0 -print_final_stats=1

format:
	@scripts/require clang-format
	@clang-format -i $(SOURCES)

format-check:
	@scripts/require clang-format
	@clang-format --dry-run --Werror $(SOURCES)

tidy:
	@scripts/require $(TEST_TOOLS) clang clang-tidy libbenchmark-dev
	cmake --preset tidy
	@printf '%s\n' $(filter %.cpp,$(SOURCES)) | xargs -n 1 -P $(JOBS) clang-tidy --quiet -p build/tidy

clean:
	rm -rf build
