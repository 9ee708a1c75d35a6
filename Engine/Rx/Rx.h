#pragma once

// The whole streams layer in one include: Observable and every operator (Observable.h), the
// stream factories, subjects, reactive properties and collections, the disposables and the
// destroy trigger.

#include "Engine/Rx/CancellationDisposable.h"
#include "Engine/Rx/CompositeDisposable.h"
#include "Engine/Rx/DestroyTrigger.h"
#include "Engine/Rx/Factories/Create.h"
#include "Engine/Rx/Factories/Defer.h"
#include "Engine/Rx/Factories/Empty.h"
#include "Engine/Rx/Factories/EveryUpdate.h"
#include "Engine/Rx/Factories/FromEvent.h"
#include "Engine/Rx/Factories/Never.h"
#include "Engine/Rx/Factories/Return.h"
#include "Engine/Rx/Factories/Throw.h"
#include "Engine/Rx/Factories/Timer.h"
#include "Engine/Rx/Observable.h"
#include "Engine/Rx/OperatorObservable.h"
#include "Engine/Rx/OperatorObserver.h"
#include "Engine/Rx/ReactiveCollection.h"
#include "Engine/Rx/ReactiveProperty.h"
#include "Engine/Rx/SerialDisposable.h"
#include "Engine/Rx/Subject.h"
#include "Engine/Rx/Unit.h"
