// Service method descriptions: an interface whose methods can be called from
// another process is described once (its GUID and name, and for each method
// in slot order its name, its frame numbers and its parameter descriptions),
// so that calls are marshalled without code written for each method.
//
// The frame numbers are those of the original 32-bit call, in which every
// argument takes whole 4-byte words from offset 8: a by-value argument its
// 32-bit size rounded up to 4, a by-reference argument 4. They are computed
// from the types' original sizes, never from this program's layout, and
// travel with the description. TInfoServiceInvocableAuto builds the
// description of an interface declared in a .itf file from its type
// description; services then adjust it (another serialiser for a parameter,
// special authorisations on a method) before using it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "foundation/services/SerialisateurParametre.h"

namespace tessaron {

class TInfoMethodeServiceInvocable {
 public:
  TInfoMethodeServiceInvocable() = default;
  TInfoMethodeServiceInvocable(const TInfoMethodeServiceInvocable&) = delete;
  TInfoMethodeServiceInvocable& operator=(const TInfoMethodeServiceInvocable&) = delete;

  // Creates ANombre parameter descriptions at the end (each knows its place in a call frame).
  void CreerInfoParametres(int32_t ANombre);
  int32_t GetNombreParametres() const { return FInfoParametres.Nombre(); }
  TInfoParametreServiceInvocable* GetIEmeInfoParametre(int32_t AIndice) const;
  // The path of a dotted name, from the deepest description to the parameter.
  TypeListeInfoParametresServiceInvocable GetListeInfoParametreDeNom(const UString& ANom) const;
  // The description named by the whole path; nil when none.
  TInfoParametreServiceInvocable* GetInfoParametre(const UString& ANom) const;
  IPtr<ISerialisateurParametre> GetSerialisateurParametre(const UString& ANom) const;
  // Raises EListError when no parameter has that name.
  void SetSerialisateurParametre(const UString& ANom,
                                 const IPtr<ISerialisateurParametre>& ASerialisateur);
  // The interface pointer takes the next frame word.
  void NoterParametreInterface();
  // Binds the parameters to the method's types in this program.
  void LierTypesLocaux(const TInfoMethodeType& AMethode);

  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) const;
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat);
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) const;

  UString FNom;
  int32_t FTaillePile = 0;
  bool FResultatDansEax = false;
  uint32_t FAutorisationsSpeciales = 0;
  int32_t FOffsetInterface = 0;
  TypeListeInfoParametresServiceInvocable FInfoParametres{
      true};  // "Result" first when there is one
};

struct IInfoServiceInvocable : public virtual IInterface {
  TS_INTERFACE(IInfoServiceInvocable, "{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}");
  virtual void GetGuidService(TGUID& AGuid) = 0;
  // Raises ERangeError outside 0 .. GetNombreMethodes - 1.
  virtual TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t AIndice) = 0;
  // The first method of that name (without regard to case); nil when none.
  virtual TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(const UString& ANom) = 0;
  virtual int32_t GetNombreMethodes() = 0;
  virtual UString GetNomService() = 0;
  // False when a method has an out parameter or a result, or (AStrict) an
  // in-out parameter: such calls must wait for their reply.
  virtual bool AppelAsynchronePossible(bool AStrict) = 0;
  virtual void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) = 0;
  virtual void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) = 0;
  virtual void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) = 0;
};

// Implemented by the generic proxy and the multi-invoker.
struct IAvecInfoServiceInvocable : public virtual IInterface {
  TS_INTERFACE(IAvecInfoServiceInvocable, "{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}");
  virtual IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() = 0;
};

// Always freed by reference counting.
class TInfoServiceInvocable : public TObjetInterfacable, public virtual IInfoServiceInvocable {
 public:
  TS_CLASSE(TInfoServiceInvocable, TObjetInterfacable)
  TS_INTERFACES(IInfoServiceInvocable)
  explicit TInfoServiceInvocable(bool = true) : TObjetInterfacable(true) {}

  void GetGuidService(TGUID& AGuid) override { AGuid = FGuid; }
  TInfoMethodeServiceInvocable* GetInfoMethodeDIndice(int32_t AIndice) override;
  TInfoMethodeServiceInvocable* GetInfoMethodeDeNom(const UString& ANom) override;
  int32_t GetNombreMethodes() override { return static_cast<int32_t>(FMethodes.size()); }
  UString GetNomService() override { return FNomService; }
  bool AppelAsynchronePossible(bool AStrict) override;
  // The GUID, the name, the number of methods, then each method.
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // Reads the same; counts that the stream cannot hold raise EReadError.
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;

  void SetNombreMethodes(int32_t ANombre);
  // Binds a description read from another process to the interface of the
  // same methods in this program (its type description); raises
  // EInvalidOperation when the methods or their parameters differ.
  void LierTypesLocaux(const TInfoType* AInterface);

  TGUID FGuid;
  UString FNomService;
  std::vector<std::unique_ptr<TInfoMethodeServiceInvocable>> FMethodes;
};

class TInfoServiceInvocableAuto : public TInfoServiceInvocable {
 public:
  TS_CLASSE(TInfoServiceInvocableAuto, TInfoServiceInvocable)
  // The description of a declared service interface (InfoType<IPtr<I>>());
  // raises EInvalidOperation for an interface without generated code.
  explicit TInfoServiceInvocableAuto(const TInfoType* AInterface);
};

// A new description of the service interface I.
template <class I>
IPtr<IInfoServiceInvocable> InfoServiceInvocable() {
  return Nouveau<TInfoServiceInvocableAuto>(InfoType<IPtr<I>>());
}

}  // namespace tessaron
