#pragma once
// Base of the car's input behaviours: finds the drive controller and the car settings on
// the same object and keeps a static Instance of the first live object of the type (later
// ones do not replace it; it clears when that object is destroyed).
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CarControl;
class CarSetting;

template <class T>
class CarExtremeInput : public engine::Behaviour {
 public:
  static T* Instance() { return instance.get(); }

  engine::Ref<CarControl> m_carControl;
  engine::Ref<CarSetting> m_carSetting;

  void Awake() override {
    if (!instance) instance = static_cast<T*>(this);
    FindCarBehaviours();
    InitAwake();
  }
  void OnDestroy() override {
    if (instance.get() == static_cast<T*>(this)) instance.reset();
    Destroyed();
  }

 protected:
  virtual void InitAwake() {}
  virtual void Destroyed() {}
  void FindCarBehaviours();

  static inline engine::Ref<T> instance;
};

#include "car/CarControl.h"
#include "car/CarSetting.h"
#include "engine/core/GameObject.h"

template <class T>
void CarExtremeInput<T>::FindCarBehaviours() {
  m_carControl = this->template GetComponent<CarControl>();
  m_carSetting = this->template GetComponent<CarSetting>();
}
