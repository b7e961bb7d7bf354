// Whether, when and where the server archives the base automatically, how
// many archives it keeps and what they contain: one set for the server's
// archives (block "PRMARCHV", sub-folder "Archives", 08:00) and one for the
// single-user edition ("PRMARCHVMONO", "ArchivesMonoposte", 13:00), both
// over TParametresCPArchivage. Every setter notifies. The body is the nine
// fields in table order (options as the Cardinal of their byte, times and
// dates as 8-byte reals, the folder as a string).
//
// Also the pieces shared with the backup sets: the model's current time and
// the default folder of a key, from the directory manager or else beside
// the base file. The sets only store these folders; the services that
// change them decide who may.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/serialisation/InfoType.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresDecrits.h"

namespace tessaron {

// The folder given for ACle by the directory manager; without manager or
// for an empty folder, the folder of AJeu's base file; empty when the set
// has no base file either.
UString RepertoireRacineParametres(TParametresBase& AJeu, const UString& ACle);

// A folder of a base made on another system means nothing here: a drive
// ("C:\..."), a network share ("\\server\share") or a relative path.
bool EstRepertoireEtranger(UStringView ARepertoire);

// Gives ARepertoire the folder ADefaut when it is empty or foreign (the
// replacement of a foreign one is written to the administration journal),
// then creates it and its parents (mode 0770 before the umask) unless it is
// empty. A folder already set is kept and not created. False when the
// creation failed (journaled too).
bool CompleterRepertoireParametres(UString& ARepertoire, const std::function<UString()>& ADefaut);

enum TypeOptionArchivage : uint8_t { oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture };
using TypeOptionsArchivage = TEnsemble<TypeOptionArchivage, 0, 2>;

// The set's byte as a Cardinal and back (the low byte, no bit masked).
struct TMethodesOptionsArchivage {
  static uint32_t EnsembleEnCardinal(const TypeOptionsArchivage& AEnsemble);
  static TypeOptionsArchivage CardinalEnEnsemble(uint32_t AValeur);
};

struct TypeParametresArchivage {
  bool ArchivageActif = false;
  TypeOptionsArchivage OptionsArchivage;
  TDateTime HeureArchivage;
  int32_t NombreArchivesMax = 0;
  UString RepertoireArchivage;
  TDateTime DateProchainArchivage;
  bool AvecPhoto = false;
  bool AvecDocJoint = false;
  bool AvecLettreType = false;
};

struct IParametresArchivage : public virtual IInterface {
  TS_INTERFACE(IParametresArchivage, "{4BA9247E-B4AB-4520-A8A1-31EF281C1581}");
  virtual bool GetArchivageActif() const = 0;
  virtual TypeOptionsArchivage GetOptionsArchivage() const = 0;
  virtual TDateTime GetHeureArchivage() const = 0;
  virtual int32_t GetNombreArchivesMax() const = 0;
  virtual UString GetRepertoireArchivage() const = 0;
  virtual TDateTime GetDateProchainArchivage() const = 0;
  virtual bool GetAvecPhoto() const = 0;
  virtual bool GetAvecDocJoint() const = 0;
  virtual bool GetAvecLettreType() const = 0;
};

struct IParametresArchivageRW : public virtual IParametresArchivage {
  TS_INTERFACE(IParametresArchivageRW, "{F86027F3-19AD-41BE-8F85-A5EBFFC204D3}");
  virtual void SetArchivageActif(bool AArchivageActif) = 0;
  virtual void SetOptionsArchivage(const TypeOptionsArchivage& AOptionsArchivage) = 0;
  virtual void SetHeureArchivage(TDateTime AHeureArchivage) = 0;
  virtual void SetNombreArchivesMax(int32_t ANombreArchivesMax) = 0;
  virtual void SetRepertoireArchivage(const UString& ARepertoireArchivage) = 0;
  virtual void SetDateProchainArchivage(TDateTime ADateProchainArchivage) = 0;
  virtual void SetAvecPhoto(bool AAvecPhoto) = 0;
  virtual void SetAvecDocJoint(bool AAvecDocJoint) = 0;
  virtual void SetAvecLettreType(bool AAvecLettreType) = 0;
};

class TParametresCPArchivage : public TParametresDecrits, public virtual IParametresArchivageRW {
 public:
  TS_CLASSE(TParametresCPArchivage, TParametresDecrits)
  TS_INTERFACES(IParametresArchivage, IParametresArchivageRW)
  enum : int32_t {
    NoArchivageActif = 0,
    NoOptionsArchivage,
    NoHeureArchivage,
    NoNombreArchivesMax,
    NoRepertoireArchivage,
    NoDateProchainArchivage,
    NoAvecPhoto,
    NoAvecDocJoint,
    NoAvecLettreType
  };

  // ASousRepertoire: the folder below the root ("Archives"); AHeureParDefaut
  // the default archive time (a fraction of a day).
  TParametresCPArchivage(const UString& ASousRepertoire, double AHeureParDefaut,
                         bool ALibererSurDerniereReference = false);

  static const TypeDescriptionJeu& DescriptionArchivage();
  const TypeDescriptionJeu& Description() const override { return DescriptionArchivage(); }

  bool GetArchivageActif() const override { return FArchivageActif; }
  TypeOptionsArchivage GetOptionsArchivage() const override { return FOptionsArchivage; }
  TDateTime GetHeureArchivage() const override { return FHeureArchivage; }
  int32_t GetNombreArchivesMax() const override { return FNombreArchivesMax; }
  UString GetRepertoireArchivage() const override { return FRepertoireArchivage; }
  TDateTime GetDateProchainArchivage() const override { return FDateProchainArchivage; }
  bool GetAvecPhoto() const override { return FAvecPhoto; }
  bool GetAvecDocJoint() const override { return FAvecDocJoint; }
  bool GetAvecLettreType() const override { return FAvecLettreType; }

  void SetArchivageActif(bool A) override { ModifierParametre(NoArchivageActif, {}, A); }
  void SetOptionsArchivage(const TypeOptionsArchivage& A) override {
    ModifierParametre(NoOptionsArchivage, {}, TMethodesOptionsArchivage::EnsembleEnCardinal(A));
  }
  void SetHeureArchivage(TDateTime A) override {
    ModifierParametre(NoHeureArchivage, {}, A.Valeur);
  }
  void SetNombreArchivesMax(int32_t A) override { ModifierParametre(NoNombreArchivesMax, {}, A); }
  void SetRepertoireArchivage(const UString& A) override {
    ModifierParametre(NoRepertoireArchivage, {}, A);
  }
  void SetDateProchainArchivage(TDateTime A) override {
    ModifierParametre(NoDateProchainArchivage, {}, A.Valeur);
  }
  void SetAvecPhoto(bool A) override { ModifierParametre(NoAvecPhoto, {}, A); }
  void SetAvecDocJoint(bool A) override { ModifierParametre(NoAvecDocJoint, {}, A); }
  void SetAvecLettreType(bool A) override { ModifierParametre(NoAvecLettreType, {}, A); }

  // Active, daily, at the set's hour, fifteen archives, in the default
  // folder, next archive today at that hour (tomorrow with ARecalculerDate
  // when that moment has passed), nothing but the base.
  virtual void ParametresParDefaut(bool ARecalculerDate, TypeParametresArchivage& AParametres);
  // The defaults assigned directly: no snapshot, record or notification.
  void AppliquerParametresParDefaut(bool ARecalculerDate);
  void InitialiserValeursParDefaut() override { AppliquerParametresParDefaut(false); }
  void LireParametres(TypeParametresArchivage& AParametres) const;
  // An empty or foreign folder becomes the default one, assigned directly,
  // and is created; see CompleterRepertoireParametres.
  bool CompleterRepertoireArchivage();
  // The root of "ARCHIVAGE" joined with the sub-folder, absolute; empty
  // without root.
  UString RepertoireParDefaut();
  UString RepertoireRacineParametres(const UString& ACle) {
    return tessaron::RepertoireRacineParametres(*this, ACle);
  }
  const UString& SousRepertoire() const { return FSousRepertoire; }

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

 private:
  UString FSousRepertoire;
  double FHeureParDefaut;

  bool FArchivageActif = false;
  TypeOptionsArchivage FOptionsArchivage;
  TDateTime FHeureArchivage;
  int32_t FNombreArchivesMax = 0;
  UString FRepertoireArchivage;
  TDateTime FDateProchainArchivage;
  bool FAvecPhoto = false;
  bool FAvecDocJoint = false;
  bool FAvecLettreType = false;
};

// The server's archives: "Archives", 08:00.
class TParametresArchivage : public TParametresCPArchivage {
 public:
  TS_CLASSE(TParametresArchivage, TParametresCPArchivage)
  static constexpr double CHeureArchivageParDefaut = 8.0 / 24.0;
  explicit TParametresArchivage(bool ALibererSurDerniereReference = false)
      : TParametresCPArchivage(u"Archives", CHeureArchivageParDefaut,
                               ALibererSurDerniereReference) {}
};

// The single-user edition's archives: "ArchivesMonoposte", 13:00.
class TParametresArchivageMonoposte : public TParametresCPArchivage {
 public:
  TS_CLASSE(TParametresArchivageMonoposte, TParametresCPArchivage)
  static constexpr double CHeureArchivageParDefaut = 13.0 / 24.0;
  explicit TParametresArchivageMonoposte(bool ALibererSurDerniereReference = false)
      : TParametresCPArchivage(u"ArchivesMonoposte", CHeureArchivageParDefaut,
                               ALibererSurDerniereReference) {}
};

}  // namespace tessaron
