// Meta-information registry: serialised data names the type of each object it
// carries; the reader finds the type's meta-information by that name (without
// regard to case) and creates the object through the instanciator attached to
// it. Only declared types carry an instanciator: there is no generic factory.
//
// A name belongs to the first declaration that takes it: a type declared
// later under a name already taken is refused, so that no declaration changes
// what a name read from a stream designates. Two classes of the same name are
// the one exception: neither can be told from the other in serialised data,
// so the name is ambiguous and designates none.
#pragma once

#include <atomic>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IMetaInfoClasse;

struct ICacheGuid : public virtual IInterface {
  TS_INTERFACE(ICacheGuid, "{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}");
  virtual void GetGuid(TGUID& AGuid) = 0;
  virtual void SetGuid(const TGUID& AGuid) = 0;
  virtual bool GetGuidConnu() = 0;
  virtual void SetGuidConnu(bool AConnu) = 0;
};

struct IAvecMetaInfoClasse : public virtual IInterface {
  TS_INTERFACE(IAvecMetaInfoClasse, "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}");
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct IMetaInfo : public virtual IInterfaceExtensible {
  TS_INTERFACE(IMetaInfo, "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
  virtual UString GetNom() = 0;
};

struct IMetaInfoClasse : public virtual IMetaInfo {
  TS_INTERFACE(IMetaInfoClasse, "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}");
  virtual const TClasse* GetClasse() = 0;
  virtual IPtr<IMetaInfoClasse> GetMetaInfoParent() = 0;
};

struct IInstanciateur : public virtual IInterface {
  TS_INTERFACE(IInstanciateur, "{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
  // A new object, uncounted (free-on-last-release as its class decides), or null.
  virtual IInterface* Instancier() = 0;
  virtual IPtr<IInterface> InstancierInterface() = 0;
};

struct IInstanciateurObjetSerialisable : public virtual IInterface {
  TS_INTERFACE(IInstanciateurObjetSerialisable, "{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
  virtual IInterface* InstancierObjetSerialisable(bool ALibererSurDerniereReference) = 0;
};

class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual ICacheGuid,
                  public virtual IAvecMetaInfoClasse,
                  public virtual IMetaInfo {
 public:
  TS_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
  TS_INTERFACES(ICacheGuid, IAvecMetaInfoClasse, IMetaInfo)
  TMetaInfo(const TGUID& AGuid, bool AGuidConnu, UString ANom);

  void GetGuid(TGUID& AGuid) override { AGuid = FGuid; }
  void SetGuid(const TGUID& AGuid) override { FGuid = AGuid; }
  bool GetGuidConnu() override { return FGuidConnu; }
  void SetGuidConnu(bool AConnu) override { FGuidConnu = AConnu; }
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;
  UString GetNom() override { return FNom; }
  bool AjouterInterface(const TGUID& AGuid, const IPtr<IAvecConteneur>& AExtension) override {
    return TObjetInterfacableExtensible::AjouterInterface(AGuid, AExtension);
  }

 private:
  TGUID FGuid;
  bool FGuidConnu;
  UString FNom;
};

class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
 public:
  TS_CLASSE(TMetaInfoClasse, TMetaInfo)
  TS_INTERFACES(IMetaInfoClasse)
  TMetaInfoClasse(const TClasse* AClasse, IPtr<IMetaInfoClasse> AParent);
  const TClasse* GetClasse() override { return FClasse; }
  IPtr<IMetaInfoClasse> GetMetaInfoParent() override { return FParent; }

 private:
  const TClasse* FClasse;
  IPtr<IMetaInfoClasse> FParent;
};

class TListeMetaInfo {
 public:
  ~TListeMetaInfo();
  // The type of GUID AGuid, declared at its first call under ANom and the
  // other names. Raises Exception when one of these names is already taken by
  // other meta-information; nothing is declared then.
  IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const UString& ANom,
                              std::initializer_list<UString> AAutresNoms = {});
  // The class's meta-information, declared (with its parents) at the first
  // call. Raises Exception when the class's name is a type's.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
  // Nil for a name never declared or shared by several classes.
  IPtr<IMetaInfo> GetMetaInfoParNom(const UString& ANom) const;
  void GetGuidMetaInfo(const IPtr<IMetaInfo>& AMetaInfo, TGUID& AGuid);

 private:
  std::vector<IPtr<IMetaInfo>>& Liste(const UString& ANom);
  const std::vector<IPtr<IMetaInfo>>* Trouver(const UString& ANom) const;
  std::unordered_map<UString, std::vector<IPtr<IMetaInfo>>> FAssocStringInterface;
  std::unordered_map<TGUID, IPtr<IMetaInfo>, HachageGUID> FAssocGuidInterface;
};

// The self-initialising critical section of the registry: usable during
// static initialisation and destruction; deleted at the first leave that finds
// nobody inside once finalisation was requested.
class TSectionCritiqueAutoInitialisee {
 public:
  void Entrer();
  void Sortir();
  void Finaliser();
  uint32_t Etat() const { return FEtat.load(); }
  bool PlateformeInitialisee() const { return FSection.load() != nullptr; }
  int Suppressions() const { return FSuppressions.load(); }

 private:
  std::atomic<std::recursive_mutex*> FSection{nullptr};
  std::atomic<uint32_t> FEtat{0};
  std::atomic<bool> FFinalisationDemandee{false};
  std::atomic<int> FSuppressions{0};
};

class TSingletonMetaInfo : public TClasseFinalisable {
 public:
  static IPtr<IMetaInfo> GetMetaInfo(const TGUID& AGuid, const UString& ANom,
                                     std::initializer_list<UString> AAutresNoms = {});
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse(const TClasse* AClasse);
  static IPtr<IMetaInfo> GetMetaInfoParNom(const UString& ANom);
  static void GetGuidMetaInfo(const IPtr<IMetaInfo>& AMetaInfo, TGUID& AGuid);
  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  static void FinaliserSectionCritique();
  static void Finaliser();

 private:
  static TListeMetaInfo& Liste();
};

// Holds the registry's critical section for a scope.
class TVerrouMetaInfo {
 public:
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
 public:
  TS_CLASSE(TCustomInstanciateur, TObjetInterfacable)
  TS_INTERFACES(IInstanciateur)
  explicit TCustomInstanciateur(const TClasse* AClasse)
      : TObjetInterfacable(true), FClasse(AClasse) {}
  IPtr<IInterface> InstancierInterface() override;
  const TClasse* Classe_() const { return FClasse; }

 protected:
  const TClasse* FClasse;
};

// Creates objects through the class's virtual constructor.
class TInstanciateurObjetSerialisable : public TCustomInstanciateur,
                                        public virtual IInstanciateurObjetSerialisable {
 public:
  TS_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur)
  TS_INTERFACES(IInstanciateurObjetSerialisable)
  using TCustomInstanciateur::TCustomInstanciateur;
  IInterface* Instancier() override;
  IInterface* InstancierObjetSerialisable(bool ALibererSurDerniereReference) override;
};

}  // namespace tessaron
