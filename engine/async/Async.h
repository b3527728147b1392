#pragma once

// Everything a flow needs, in one include.
#include "engine/async/Awaiters.h"
#include "engine/async/Cancellation.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/RunOnWorker.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
