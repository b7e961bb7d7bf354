// Whether and how often the server backs the base up automatically, where,
// and the counter and date of the last backup: one set for the server
// (block "PRMSAUV", sub-folder "Sauvegardes") and one for the single-user
// edition ("PRMSAUVMONO", "SauvegardesMonoposte"), both over
// TParametresCPSauvegarde. Every setter notifies. The body is the five
// fields in table order. The default folder is found as the archiving
// sets find theirs, under the key "SAUVEGARDE".
#pragma once

#include <cstdint>

#include "school/model/settings/ParametresArchivage.h"

namespace tessaron {

struct TypeParametresSauvegarde {
  bool SauvegardeActive = false;
  int32_t FrequenceSauvegarde = 0;
  UString RepertoireSauvegarde;
  int32_t CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde;
};

struct IParametresSauvegarde : public virtual IInterface {
  TS_INTERFACE(IParametresSauvegarde, "{4B1AB3CD-45B9-4AA4-9C03-0BD107CDB4E4}");
  virtual bool GetSauvegardeActive() const = 0;
  virtual int32_t GetFrequenceSauvegarde() const = 0;
  virtual UString GetRepertoireSauvegarde() const = 0;
  virtual int32_t GetCompteurDerniereSauvegarde() const = 0;
  virtual TDateTime GetDateDerniereSauvegarde() const = 0;
};

struct IParametresSauvegardeRW : public virtual IParametresSauvegarde {
  TS_INTERFACE(IParametresSauvegardeRW, "{4C38ADE6-15E9-4A91-AAD8-8F645AA0782A}");
  virtual void SetSauvegardeActive(bool ASauvegardeActive) = 0;
  virtual void SetFrequenceSauvegarde(int32_t AFrequenceSauvegarde) = 0;
  virtual void SetRepertoireSauvegarde(const UString& ARepertoireSauvegarde) = 0;
  virtual void SetCompteurDerniereSauvegarde(int32_t ACompteurDerniereSauvegarde) = 0;
  virtual void SetDateDerniereSauvegarde(TDateTime ADateDerniereSauvegarde) = 0;
};

class TParametresCPSauvegarde : public TParametresDecrits, public virtual IParametresSauvegardeRW {
 public:
  TS_CLASSE(TParametresCPSauvegarde, TParametresDecrits)
  TS_INTERFACES(IParametresSauvegarde, IParametresSauvegardeRW)
  enum : int32_t {
    NoSauvegardeActive = 0,
    NoFrequenceSauvegarde,
    NoRepertoireSauvegarde,
    NoCompteurDerniereSauvegarde,
    NoDateDerniereSauvegarde
  };

  // ASousRepertoire: the folder below the root ("Sauvegardes").
  explicit TParametresCPSauvegarde(const UString& ASousRepertoire,
                                   bool ALibererSurDerniereReference = false);

  static const TypeDescriptionJeu& DescriptionSauvegarde();
  const TypeDescriptionJeu& Description() const override { return DescriptionSauvegarde(); }

  bool GetSauvegardeActive() const override { return FSauvegardeActive; }
  int32_t GetFrequenceSauvegarde() const override { return FFrequenceSauvegarde; }
  UString GetRepertoireSauvegarde() const override { return FRepertoireSauvegarde; }
  int32_t GetCompteurDerniereSauvegarde() const override { return FCompteurDerniereSauvegarde; }
  TDateTime GetDateDerniereSauvegarde() const override { return FDateDerniereSauvegarde; }

  void SetSauvegardeActive(bool A) override { ModifierParametre(NoSauvegardeActive, {}, A); }
  void SetFrequenceSauvegarde(int32_t A) override {
    ModifierParametre(NoFrequenceSauvegarde, {}, A);
  }
  void SetRepertoireSauvegarde(const UString& A) override {
    ModifierParametre(NoRepertoireSauvegarde, {}, A);
  }
  void SetCompteurDerniereSauvegarde(int32_t A) override {
    ModifierParametre(NoCompteurDerniereSauvegarde, {}, A);
  }
  void SetDateDerniereSauvegarde(TDateTime A) override {
    ModifierParametre(NoDateDerniereSauvegarde, {}, A.Valeur);
  }

  // Active, every 24, in the default folder, counter 0, no last date.
  virtual void ParametresParDefaut(TypeParametresSauvegarde& AParametres);
  // The defaults assigned directly: no snapshot, record or notification.
  void InitialiserValeursParDefaut() override;
  void LireParametres(TypeParametresSauvegarde& AParametres) const;
  // An empty or foreign folder becomes the default one, assigned directly,
  // and is created; see CompleterRepertoireParametres.
  bool CompleterRepertoireSauvegarde();
  // The root of "SAUVEGARDE" joined with the sub-folder, absolute; empty
  // without root.
  UString RepertoireParDefaut();
  const UString& SousRepertoire() const { return FSousRepertoire; }

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

 private:
  UString FSousRepertoire;

  bool FSauvegardeActive = false;
  int32_t FFrequenceSauvegarde = 0;
  UString FRepertoireSauvegarde;
  int32_t FCompteurDerniereSauvegarde = 0;
  TDateTime FDateDerniereSauvegarde;
};

class TParametresSauvegarde : public TParametresCPSauvegarde {
 public:
  TS_CLASSE(TParametresSauvegarde, TParametresCPSauvegarde)
  explicit TParametresSauvegarde(bool ALibererSurDerniereReference = false)
      : TParametresCPSauvegarde(u"Sauvegardes", ALibererSurDerniereReference) {}
};

class TParametresSauvegardeMonoposte : public TParametresCPSauvegarde {
 public:
  TS_CLASSE(TParametresSauvegardeMonoposte, TParametresCPSauvegarde)
  explicit TParametresSauvegardeMonoposte(bool ALibererSurDerniereReference = false)
      : TParametresCPSauvegarde(u"SauvegardesMonoposte", ALibererSurDerniereReference) {}
};

}  // namespace tessaron
