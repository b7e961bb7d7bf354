// The school-wide print settings of grade statements and report cards: the
// general average, an alarm on the number of pages with its threshold and,
// for services and sub-services, which special marks are printed and
// whether annotations are. Stored block "IMP", 24 bytes (each option set as
// a Cardinal of its bytes); the rollback snapshot is the body. No parameter
// recomputes or notifies.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "school/model/settings/ParametresDecrits.h"

namespace tessaron {

enum TypeOptionImpressionServiceReleve : uint8_t {
  OISR_Absent,
  OISR_NonNote,
  OISR_Dispense,
  OISR_Inapte,
  OISR_NonRendu,
  OISR_AucuneNotation,
  OISR_SansDevoir,
  OISR_CoeffNul
};
using TypeOptionsImpressionServiceReleve = TEnsemble<TypeOptionImpressionServiceReleve, 0, 7>;
enum class TypeGenreServiceReleve : uint8_t { ServiceReleve, SousServiceReleve };

enum TypeOptionImpressionServiceBulletin : uint8_t {
  OISB_Absent,
  OISB_NonNote,
  OISB_Dispense,
  OISB_Inapte,
  OISB_NonRendu,
  OISB_AucuneNotation,
  OISB_SansDevoir,
  OISB_CoeffNul,
  OISB_SansAppreciation
};
using TypeOptionsImpressionServiceBulletin = TEnsemble<TypeOptionImpressionServiceBulletin, 0, 8>;
enum class TypeGenreServiceBulletin : uint8_t { Service, SousService };

// The set's bytes as the low bytes of a Cardinal and back: no bit is masked,
// and CardinalEnEnsemble keeps only as many bytes as the set has.
struct TMethodesOptionsImpressionServiceReleve {
  static uint32_t EnsembleEnCardinal(const TypeOptionsImpressionServiceReleve& AEnsemble);
  static TypeOptionsImpressionServiceReleve CardinalEnEnsemble(uint32_t AValeur);
};
struct TMethodesOptionsImpressionServiceBulletin {
  static uint32_t EnsembleEnCardinal(const TypeOptionsImpressionServiceBulletin& AEnsemble);
  static TypeOptionsImpressionServiceBulletin CardinalEnEnsemble(uint32_t AValeur);
};

struct IParametresImpression : public virtual IInterface {
  TS_INTERFACE(IParametresImpression, "{2B09946E-E68E-49A9-86FA-58BF279DA8B7}");
  virtual bool GetImprimerMoyenneGenerale() const = 0;
  virtual bool GetAlarmeSurNombrePages() const = 0;
  virtual uint32_t GetSeuilAlarmeNombrePages() const = 0;
  virtual TypeOptionsImpressionServiceReleve GetOptionsImpressionServiceReleve(
      TypeGenreServiceReleve AGenre) const = 0;
  virtual bool GetImprimerAnnotationServiceReleve() const = 0;
  virtual TypeOptionsImpressionServiceBulletin GetOptionsImpressionServiceBulletin(
      TypeGenreServiceBulletin AGenre) const = 0;
  virtual bool GetImprimerAnnotationServiceBulletin() const = 0;
};

struct IParametresImpressionRW : public virtual IParametresImpression {
  TS_INTERFACE(IParametresImpressionRW, "{6A797330-4FCF-4459-B821-433E776CE214}");
  virtual void SetImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) = 0;
  virtual void SetAlarmeSurNombrePages(bool AAlarmeSurNombrePages) = 0;
  virtual void SetSeuilAlarmeNombrePages(uint32_t ASeuilAlarmeNombrePages) = 0;
  virtual void SetOptionsImpressionServiceReleve(
      TypeGenreServiceReleve AGenre, const TypeOptionsImpressionServiceReleve& AOptions) = 0;
  virtual void SetImprimerAnnotationServiceReleve(bool AImprimerAnnotationServiceReleve) = 0;
  virtual void SetOptionsImpressionServiceBulletin(
      TypeGenreServiceBulletin AGenre, const TypeOptionsImpressionServiceBulletin& AOptions) = 0;
  virtual void SetImprimerAnnotationServiceBulletin(bool AImprimerAnnotationServiceBulletin) = 0;
};

// The stored fields with their getters, setters and body; TParametresImpression adds the
// defaults. Never instantiated alone.
class _TParametresImpression : public TParametresDecrits, public virtual IParametresImpressionRW {
 public:
  TS_CLASSE(_TParametresImpression, TParametresDecrits)
  TS_INTERFACES(IParametresImpression, IParametresImpressionRW)
  using TParametresDecrits::TParametresDecrits;

  // Parameter numbers, as recorded.
  enum : int32_t {
    NoImprimerMoyenneGenerale = 0,
    NoAlarmeSurNombrePages,
    NoSeuilAlarmeNombrePages,
    NoOptionsImpressionServiceReleve,
    NoImprimerAnnotationServiceReleve,
    NoOptionsImpressionServiceBulletin,
    NoImprimerAnnotationServiceBulletin
  };
  static const TypeDescriptionJeu& DescriptionImpression();
  const TypeDescriptionJeu& Description() const override { return DescriptionImpression(); }

  bool GetImprimerMoyenneGenerale() const override { return FImprimerMoyenneGenerale; }
  bool GetAlarmeSurNombrePages() const override { return FAlarmeSurNombrePages; }
  uint32_t GetSeuilAlarmeNombrePages() const override { return FSeuilAlarmeNombrePages; }
  // ERangeError for a kind out of range (also for the setters).
  TypeOptionsImpressionServiceReleve GetOptionsImpressionServiceReleve(
      TypeGenreServiceReleve AGenre) const override;
  bool GetImprimerAnnotationServiceReleve() const override {
    return FImprimerAnnotationServiceReleve;
  }
  TypeOptionsImpressionServiceBulletin GetOptionsImpressionServiceBulletin(
      TypeGenreServiceBulletin AGenre) const override;
  bool GetImprimerAnnotationServiceBulletin() const override {
    return FImprimerAnnotationServiceBulletin;
  }

  void SetImprimerMoyenneGenerale(bool A) override {
    ModifierParametre(NoImprimerMoyenneGenerale, {}, A);
  }
  void SetAlarmeSurNombrePages(bool A) override {
    ModifierParametre(NoAlarmeSurNombrePages, {}, A);
  }
  void SetSeuilAlarmeNombrePages(uint32_t A) override {
    ModifierParametre(NoSeuilAlarmeNombrePages, {}, A);
  }
  void SetOptionsImpressionServiceReleve(TypeGenreServiceReleve AGenre,
                                         const TypeOptionsImpressionServiceReleve& A) override {
    ModifierParametre(NoOptionsImpressionServiceReleve, {static_cast<int32_t>(AGenre)},
                      TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(A));
  }
  void SetImprimerAnnotationServiceReleve(bool A) override {
    ModifierParametre(NoImprimerAnnotationServiceReleve, {}, A);
  }
  void SetOptionsImpressionServiceBulletin(TypeGenreServiceBulletin AGenre,
                                           const TypeOptionsImpressionServiceBulletin& A) override {
    ModifierParametre(NoOptionsImpressionServiceBulletin, {static_cast<int32_t>(AGenre)},
                      TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(A));
  }
  void SetImprimerAnnotationServiceBulletin(bool A) override {
    ModifierParametre(NoImprimerAnnotationServiceBulletin, {}, A);
  }

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

  bool FImprimerMoyenneGenerale = false;
  bool FAlarmeSurNombrePages = false;
  uint32_t FSeuilAlarmeNombrePages = 0;
  std::array<TypeOptionsImpressionServiceReleve, 2> FOptionsImpressionServiceReleve{};
  bool FImprimerAnnotationServiceReleve = false;
  std::array<TypeOptionsImpressionServiceBulletin, 2> FOptionsImpressionServiceBulletin{};
  bool FImprimerAnnotationServiceBulletin = false;
};

class TParametresImpression : public _TParametresImpression {
 public:
  TS_CLASSE(TParametresImpression, _TParametresImpression)
  using _TParametresImpression::_TParametresImpression;

  void InitialiserValeursParDefaut() override;
  // The grade-statement part of the defaults: annotations printed, every
  // option for services and sub-services.
  void InitialiserOptionsReleve();
};

}  // namespace tessaron
