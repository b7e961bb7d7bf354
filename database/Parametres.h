// Typed parameters and parameter dictionaries.
//
// A parameter set describes each change of one of its settings as an array
// of typed parameters (TypeTableauParametres) named after the setting's
// arguments; the modification command carries them, and the receiving side
// reads the values back by name through a TDictionnaireParametres.
//
// A parameter's full form (Serialiser) is its name, its LibererValeur flag
// (1 byte), then its value; through TFSElements it is the value alone, the
// name travelling beside it. Each parameter class is tied, in the
// meta-information registry, to the description of its value type and back.
// Parameters are used by one thread at a time.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/objets/MetaInfo.h"
#include "foundation/serialisation/InterfacesParametres.h"
#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

using TypeTableauParametres = std::vector<IPtr<ICustomParametre>>;

// The value alone (the element form).
struct IFSElements : public virtual IInterface {
  TS_INTERFACE(IFSElements, "{AAFF827C-3801-422D-9B48-C8EE525F3E50}");
  virtual void SerialiserElements(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
  virtual void DeserialiserElements(IFormatter* AFormatter,
                                    TCustomFormatSerialisation* AFormat) = 0;
};

// On a parameter class's description: the description of its value type.
struct IAvecMetaInfoTypeDonnee : public virtual IInterface {
  TS_INTERFACE(IAvecMetaInfoTypeDonnee, "{562E19EB-E9DE-4043-8C4C-C79148289B61}");
  virtual IPtr<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
  virtual void SetMetaInfoTypeDonnee(const IPtr<IMetaInfo>& AMetaInfo) = 0;
};

// On a value type's description: the description of its parameter class,
// held uncounted.
struct IAvecClasseParametre : public virtual IInterface {
  TS_INTERFACE(IAvecClasseParametre, "{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
  virtual IMetaInfoClasse* GetMetaInfoClasseParametre() = 0;
  virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) = 0;
  // Told of another parameter class of the same value type; does nothing.
  virtual void NotifierClasseParametre(IMetaInfoClasse* AMetaInfo) = 0;
};

class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee {
 public:
  TS_CLASSE(TAvecMetaInfoTypeDonnee, TObjetInterfacable)
  TS_INTERFACES(IAvecMetaInfoTypeDonnee)
  // AMetaInfoClasse: the class description that will hold this extension.
  TAvecMetaInfoTypeDonnee(IMetaInfoClasse* AMetaInfoClasse, IPtr<IMetaInfo> AMetaInfoTypeDonnee);
  IPtr<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfoTypeDonnee; }
  void SetMetaInfoTypeDonnee(const IPtr<IMetaInfo>& AMetaInfo) override {
    FMetaInfoTypeDonnee = AMetaInfo;
  }

 protected:
  // Clears the value type's back link when it points at this class description.
  ~TAvecMetaInfoTypeDonnee() override;

 private:
  IMetaInfoClasse* FMetaInfoClasse;  // uncounted: the container
  IPtr<IMetaInfo> FMetaInfoTypeDonnee;
};

class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre {
 public:
  TS_CLASSE(TAvecClasseParametre, TObjetInterfacable)
  TS_INTERFACES(IAvecClasseParametre)
  explicit TAvecClasseParametre(IMetaInfoClasse* AMetaInfoClasse)
      : TObjetInterfacable(true), FMetaInfoClasse(AMetaInfoClasse) {}
  IMetaInfoClasse* GetMetaInfoClasseParametre() override { return FMetaInfoClasse; }
  void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfo) override {
    FMetaInfoClasse = AMetaInfo;
  }
  void NotifierClasseParametre(IMetaInfoClasse*) override {}

 private:
  IMetaInfoClasse* FMetaInfoClasse;  // uncounted
};

// Base of the parameter classes. Created free-on-last-release by default:
// parameters are held through their interfaces.
class TCustomParametre : public TObjetSerialisable,
                         public virtual ICustomParametre,
                         public virtual IFSElements,
                         public virtual IFSPourTrace {
 public:
  TS_CLASSE(TCustomParametre, TObjetSerialisable)
  TS_INTERFACES(ICustomParametre, IFSElements, IFSPourTrace)
  explicit TCustomParametre(bool ALibererSurDerniereReference = true)
      : TObjetSerialisable(ALibererSurDerniereReference) {}

  UString GetNom() override { return FNom; }
  void SetNom(const UString& ANom) override { FNom = ANom; }
  bool GetLibererValeur() override { return FLibererValeur; }
  void SetLibererValeur(bool AValeur) override { FLibererValeur = AValeur; }
  // Here: copies the name and the flag.
  void Assigner(ICustomParametre* ASource) override;

  virtual void SerialiserValeur(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;
  virtual void DeserialiserValeur(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) = 0;

  // The name, the flag, then the value.
  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // The value alone.
  void SerialiserElements(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void DeserialiserElements(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // Elements "Nom", "LibererValeur" and "Valeur".
  void SerialiserPourTrace(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  // The class description of AClasse, tied the first time to the description
  // of its value type (ADeclarerMetaInfoValeur) and back.
  static IPtr<IMetaInfoClasse> LierMetaInfoClasse(const TClasse& AClasse,
                                                  IPtr<IMetaInfo> (*ADeclarerMetaInfoValeur)());

 protected:
  UString FNom;
  bool FLibererValeur = false;
};

// A parameter over the value methods M, offering the typed interface I.
template <class M, class I>
class TParametreValeur : public TCustomParametre, public virtual I {
 public:
  using TypeMethodes = M;
  using TypeValeur = typename M::TypeValeur;
  using TCustomParametre::TCustomParametre;

  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override {
    if (AGuid == I::IID) {
      *ASortie = static_cast<I*>(this);
      this->_AddRef();
      return true;
    }
    return TCustomParametre::ChercherInterface(AGuid, ASortie);
  }

  TypeValeur GetValeur() override { return FValeur; }
  // Drops the held value (Vider with LibererValeur), then stores the new one.
  void SetValeur(const TypeValeur& AValeur) override {
    M::Vider(FValeur, FLibererValeur);
    FValeur = AValeur;
  }
  void Assigner(ICustomParametre* ASource) override {
    // The source's type is checked before anything is copied.
    auto LSource = Supports<I>(ASource);
    if (!LSource) ErreurInterfaceNonSupportee(I::NomInterface);
    TCustomParametre::Assigner(ASource);
    SetValeur(LSource->GetValeur());
  }
  void SerialiserValeur(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override {
    M::Serialiser(FValeur, AFormatter, AFormat);
  }
  void DeserialiserValeur(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override {
    SetValeur(M::Deserialiser(AFormatter, AFormat));
  }
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override {
    return LierMetaInfoClasse(this->Classe(), &M::DeclarerMetaInfo);
  }

 protected:
  ~TParametreValeur() override { M::Vider(FValeur, FLibererValeur); }

  TypeValeur FValeur{};
};

#define TS_CLASSE_PARAMETRE(TNom, TMethodes, INom)      \
  using TNom##Base = TParametreValeur<TMethodes, INom>; \
  class TNom : public TNom##Base {                      \
   public:                                              \
    TS_CLASSE(TNom, TNom##Base)                         \
    using TNom##Base::TNom##Base;                       \
  }

TS_CLASSE_PARAMETRE(TParametreBooleen, TMethodesBooleen, IParametreBooleen);
TS_CLASSE_PARAMETRE(TParametreByteArray, TMethodesByteArray, IParametreByteArray);
TS_CLASSE_PARAMETRE(TParametreCardinal, TMethodesCardinal, IParametreCardinal);
TS_CLASSE_PARAMETRE(TParametreDateTime, TMethodesDateTime, IParametreDateTime);
TS_CLASSE_PARAMETRE(TParametreInt64, TMethodesInt64, IParametreInt64);
TS_CLASSE_PARAMETRE(TParametreInteger, TMethodesInteger, IParametreInteger);
TS_CLASSE_PARAMETRE(TParametreIntegerArray, TMethodesIntegerArray, IParametreIntegerArray);
TS_CLASSE_PARAMETRE(TParametreReal, TMethodesReal, IParametreReal);
TS_CLASSE_PARAMETRE(TParametreString, TMethodesString, IParametreString);

// A new parameter holding AValeur, named ANom.
IPtr<IParametreBooleen> CreerParametreBooleen(bool AValeur, const UString& ANom);
IPtr<IParametreByteArray> CreerParametreByteArray(const TByteDynArray& AValeur,
                                                  const UString& ANom);
IPtr<IParametreCardinal> CreerParametreCardinal(uint32_t AValeur, const UString& ANom);
IPtr<IParametreDateTime> CreerParametreDateTime(TDateTime AValeur, const UString& ANom);
IPtr<IParametreInt64> CreerParametreInt64(int64_t AValeur, const UString& ANom);
IPtr<IParametreInteger> CreerParametreInteger(int32_t AValeur, const UString& ANom);
IPtr<IParametreReal> CreerParametreReal(double AValeur, const UString& ANom);
IPtr<IParametreString> CreerParametreString(const UString& AValeur, const UString& ANom);

// Parameters by name; names compare exactly (case-sensitive).
class TDictionnaireParametres {
 public:
  // Adds AParametre under ANom. EListError when the name is present.
  void Ajouter(const UString& ANom, const IPtr<ICustomParametre>& AParametre);
  // The parameter, or nil.
  IPtr<ICustomParametre> GetParametre(const UString& ANomParametre) const;
  int32_t Nombre() const { return static_cast<int32_t>(FParametres.size()); }

  // False, AValeur untouched, when the name is absent. A parameter of another
  // type raises EInvalidCast.
  bool TryGetBooleen(const UString& ANomParametre, bool& AValeur) const;
  bool TryGetInteger(const UString& ANomParametre, int32_t& AValeur) const;
  bool TryGetCardinal(const UString& ANomParametre, uint32_t& AValeur) const;
  bool TryGetString(const UString& ANomParametre, UString& AValeur) const;
  bool TryGetReal(const UString& ANomParametre, double& AValeur) const;
  bool TryGetDateTime(const UString& ANomParametre, TDateTime& AValeur) const;
  bool TryGetInt64(const UString& ANomParametre, int64_t& AValeur) const;
  bool TryGetIntegerArray(const UString& ANomParametre, TIntegerDynArray& AValeur) const;
  bool TryGetByteArray(const UString& ANomParametre, TByteDynArray& AValeur) const;

  // The value. An absent name raises EExceptionLectureFichier ("Nom de
  // paramètres inconnu"); a parameter of another type EInvalidCast.
  bool GetBooleen(const UString& ANomParametre) const;
  int32_t GetInteger(const UString& ANomParametre) const;
  uint32_t GetCardinal(const UString& ANomParametre) const;
  UString GetString(const UString& ANomParametre) const;
  double GetReal(const UString& ANomParametre) const;
  TDateTime GetDateTime(const UString& ANomParametre) const;
  int64_t GetInt64(const UString& ANomParametre) const;
  TIntegerDynArray GetIntegerArray(const UString& ANomParametre) const;
  TByteDynArray GetByteArray(const UString& ANomParametre) const;

 private:
  template <class I, class T>
  bool TryGet(const UString& ANomParametre, T& AValeur) const;
  template <class I>
  auto Get(const UString& ANomParametre) const -> decltype(std::declval<I&>().GetValeur());

  std::unordered_map<UString, IPtr<ICustomParametre>> FParametres;
};

// Serialisation strategy writing objects that have IFSElements as their
// value alone; other objects are written and read as TFSTout does.
class TFSElements : public TFSTout {
 public:
  TS_CLASSE(TFSElements, TFSTout)
  using TFSTout::TFSTout;
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) override;
  // The process-wide instance (never freed).
  static TFSElements* Instance();
};

}  // namespace tessaron
