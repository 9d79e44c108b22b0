#include <pthread.h>

// Many SANE backends read each sheet on a thread that asks to be cancellable at any instruction, and cancel it when the
// sheet is done. Now and then that strikes inside the allocator, with its lock held, and the whole process hangs.
// This definition stands in front of the C library's (see CMakeLists.txt), so that such a thread is cancelled only
// where it reads, writes or sleeps.

extern "C" int pthread_setcanceltype(int, int* previous)
{
    if (previous)
        *previous = PTHREAD_CANCEL_DEFERRED;
    return 0;
}

#ifdef __SANITIZE_ADDRESS__
// A cancelled thread also leaves its buffer behind. The leak checker can lay that at the backend's door only if the
// backend is still loaded when the process ends.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
