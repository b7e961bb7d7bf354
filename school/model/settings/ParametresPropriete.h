// The base properties: the base's random identifier, its owner teacher and
// the dates of the SMS and data-protection formalities (stored, block
// "PROP", 32 bytes), and values of the open base that are never stored (date
// of last change, identity card, reader kind, system base name, system
// flag). The rollback snapshot is the body followed by the unstored values,
// so that a rollback restores them too; their setters only snapshot and
// assign. Only the identifier notifies ("PARIDENTIFICATEUR").
#pragma once

#include <cstdint>
#include <functional>

#include "school/model/settings/ParametresDecrits.h"

namespace tessaron {

// The random numbers of the base identifier (it protects nothing): the
// system's generator unless a test set another source, restored by
// destroying the returned guard.
class TSourceAleatoirePropriete {
 public:
  explicit TSourceAleatoirePropriete(std::function<uint32_t()> ASource);
  ~TSourceAleatoirePropriete();
  TSourceAleatoirePropriete(const TSourceAleatoirePropriete&) = delete;
  TSourceAleatoirePropriete& operator=(const TSourceAleatoirePropriete&) = delete;

 private:
  std::function<uint32_t()> FAncienne;
};

struct IParametresProprietes : public virtual IInterface {
  TS_INTERFACE(IParametresProprietes, "{E0310194-F592-4879-B92B-9163D3744A32}");
  virtual uint32_t GetIdentificateurBase() const = 0;
  virtual uint32_t GetProfesseurProprietaire() const = 0;
  virtual TDateTime GetDateDerniereMAJSMS() const = 0;
  virtual TDateTime GetDateReceptCNIL() const = 0;
  virtual TDateTime GetDateCNIL() const = 0;
  virtual TDateTime GetDateDerniereModification() const = 0;
  virtual UString GetCarteIdentite() const = 0;
  virtual int32_t GetTypeLecteur() const = 0;
  virtual UString GetNomSystemeBase() const = 0;
  virtual uint32_t GetFlagSysteme() const = 0;
};

struct IParametresProprietesRW : public virtual IParametresProprietes {
  TS_INTERFACE(IParametresProprietesRW, "{0FD70DE4-A308-4ACA-AD80-3B9332D53D62}");
  virtual void SetIdentificateurBase(uint32_t AIdentificateurBase) = 0;
  virtual void SetProfesseurProprietaire(uint32_t AProfesseurProprietaire) = 0;
  virtual void SetDateDerniereMAJSMS(TDateTime ADateDerniereMAJSMS) = 0;
  virtual void SetDateReceptCNIL(TDateTime ADateReceptCNIL) = 0;
  virtual void SetDateCNIL(TDateTime ADateCNIL) = 0;
  virtual void SetDateDerniereModification(TDateTime ADateDerniereModification) = 0;
  virtual void SetCarteIdentite(const UString& ACarteIdentite) = 0;
  virtual void SetTypeLecteur(int32_t ATypeLecteur) = 0;
  virtual void SetNomSystemeBase(const UString& ANomSystemeBase) = 0;
  virtual void SetFlagSysteme(uint32_t AFlagSysteme) = 0;
};

class TParametresPropriete : public TParametresDecrits, public virtual IParametresProprietesRW {
 public:
  TS_CLASSE(TParametresPropriete, TParametresDecrits)
  TS_INTERFACES(IParametresProprietes, IParametresProprietesRW)
  enum : int32_t {
    NoIdentificateurBase = 0,
    NoProfesseurProprietaire,
    NoDateDerniereMAJSMS,
    NoDateReceptCNIL,
    NoDateCNIL
  };
  // Identifiers are drawn from 0 to CIdentificateurMax.
  static constexpr uint32_t CIdentificateurMax = 65534;

  using TParametresDecrits::TParametresDecrits;
  static const TypeDescriptionJeu& DescriptionPropriete();
  const TypeDescriptionJeu& Description() const override { return DescriptionPropriete(); }

  uint32_t GetIdentificateurBase() const override { return FIdentificateurBase; }
  uint32_t GetProfesseurProprietaire() const override { return FProfesseurProprietaire; }
  TDateTime GetDateDerniereMAJSMS() const override { return FDateDerniereMAJSMS; }
  TDateTime GetDateReceptCNIL() const override { return FDateReceptCNIL; }
  TDateTime GetDateCNIL() const override { return FDateCNIL; }
  TDateTime GetDateDerniereModification() const override { return FDateDerniereModification; }
  UString GetCarteIdentite() const override { return FCarteIdentite; }
  int32_t GetTypeLecteur() const override { return FTypeLecteur; }
  UString GetNomSystemeBase() const override { return FNomSystemeBase; }
  uint32_t GetFlagSysteme() const override { return FFlagSysteme; }

  void SetIdentificateurBase(uint32_t A) override {
    ModifierParametre(NoIdentificateurBase, {}, A);
  }
  void SetProfesseurProprietaire(uint32_t A) override {
    ModifierParametre(NoProfesseurProprietaire, {}, A);
  }
  void SetDateDerniereMAJSMS(TDateTime A) override {
    ModifierParametre(NoDateDerniereMAJSMS, {}, A.Valeur);
  }
  void SetDateReceptCNIL(TDateTime A) override {
    ModifierParametre(NoDateReceptCNIL, {}, A.Valeur);
  }
  void SetDateCNIL(TDateTime A) override { ModifierParametre(NoDateCNIL, {}, A.Valeur); }
  void SetDateDerniereModification(TDateTime A) override;
  void SetCarteIdentite(const UString& A) override;
  void SetTypeLecteur(int32_t A) override;
  void SetNomSystemeBase(const UString& A) override;
  void SetFlagSysteme(uint32_t A) override;

  // A random identifier, no SMS date, no date of last change, no identity
  // card; the other values are kept.
  void InitialiserValeursParDefaut() override;

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;
  void SerialiserDerivees(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void DeserialiserDerivees(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

 private:
  // Compare, snapshot, assign: nothing recorded or notified.
  template <class T>
  void ModifierNonStocke(T& AChamp, const T& AValeur);

  uint32_t FIdentificateurBase = 0;
  uint32_t FProfesseurProprietaire = 0;
  TDateTime FDateDerniereMAJSMS;
  TDateTime FDateReceptCNIL;
  TDateTime FDateCNIL;

  TDateTime FDateDerniereModification;
  UString FCarteIdentite;
  int32_t FTypeLecteur = 0;
  UString FNomSystemeBase;
  uint32_t FFlagSysteme = 0;
};

}  // namespace tessaron
