// Windows' stand-in for fork in the file tests: this test program started again, its
// environment telling it what to do before any test runs.
#pragma once

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace mirax::testing {

// The value of `variable` in this program's environment; "" in a program started normally.
inline std::wstring ChildTask(const wchar_t* variable) {
    wchar_t value[32768];
    const DWORD length = GetEnvironmentVariableW(variable, value, 32768);
    return length > 0 && length < 32768 ? std::wstring(value, length) : std::wstring();
}

// This test program, started again with `variable` set to `task`; killed when still running
// at the end.
class ChildProgram {
  public:
    ChildProgram(const wchar_t* variable, const std::wstring& task) {
        wchar_t program[32768];
        if (GetModuleFileNameW(nullptr, program, 32768) == 0)
            return;
        std::wstring line = L"\"" + std::wstring(program) + L"\"";
        SetEnvironmentVariableW(variable, task.c_str());
        STARTUPINFOW start{};
        start.cb = sizeof start;
        started_ = CreateProcessW(program, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &start, &process_);
        SetEnvironmentVariableW(variable, nullptr);
    }
    ~ChildProgram() {
        if (!started_)
            return;
        Kill();
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool Started() const { return started_; }
    HANDLE Process() const { return process_.hProcess; }
    // Its exit code once it ended, -1 when it is still running after `milliseconds`.
    long Wait(DWORD milliseconds) {
        DWORD code = 0;
        if (!started_ || WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0 ||
            !GetExitCodeProcess(process_.hProcess, &code))
            return -1;
        return static_cast<long>(code);
    }
    // Ends it at once, as a kill does: no destructor runs in it.
    void Kill() {
        if (started_ && Wait(0) == -1) {
            TerminateProcess(process_.hProcess, 137);
            WaitForSingleObject(process_.hProcess, INFINITE);
        }
    }

  private:
    bool started_ = false;
    PROCESS_INFORMATION process_{};
};

}  // namespace mirax::testing

#endif
