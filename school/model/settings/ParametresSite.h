// The multi-site settings of a school base: whether and when pupils and
// teachers may change sites during a day, where the three pauses of the day
// stand, and how many changes of site a day and a week each may make.
// Stored block "SIT", 35 bytes (the activation as an Integer, then each
// array lowest index first); the rollback snapshot is the body. No
// parameter recomputes or notifies.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "school/model/settings/ParametresDecrits.h"

namespace tessaron {

enum class TypeGenreActivation : uint8_t { Aucune, ToutMoment, SurPauses };
enum class TypeGenrePauseSite : uint8_t { gpsPause1, gpsPause2, gpsPause3 };
enum class TypeGenreRessourceSite : uint8_t { grsProfesseur, grsEleve };
TS_DECRIRE_ENUM(TypeGenreActivation, Aucune, ToutMoment, SurPauses)
TS_DECRIRE_ENUM(TypeGenrePauseSite, gpsPause1, gpsPause2, gpsPause3)
TS_DECRIRE_ENUM(TypeGenreRessourceSite, grsProfesseur, grsEleve)
inline constexpr int32_t CNombrePausesSite = 3;
inline constexpr int32_t CNombreRessourcesSite = 2;

struct IParametresSite : public virtual IInterface {
  TS_INTERFACE(IParametresSite, "{2BACCB69-8B10-4F3D-B4AE-658CE3E9D1FD}");
  virtual TypeGenreActivation GetGenreActivation() const = 0;
  virtual bool GetActivationPause(TypeGenrePauseSite AGenre) const = 0;
  virtual int32_t GetPositionPause(TypeGenrePauseSite AGenre) const = 0;
  virtual int32_t GetMaxChangements(TypeGenreRessourceSite AGenre) const = 0;
  virtual int32_t GetMaxChangementsHebdo(TypeGenreRessourceSite AGenre) const = 0;
};

struct IParametresSiteRW : public virtual IParametresSite {
  TS_INTERFACE(IParametresSiteRW, "{66CFDEAC-1105-4D44-8EBC-4B04042182E7}");
  virtual void SetGenreActivation(TypeGenreActivation AGenreActivation) = 0;
  virtual void SetActivationPause(TypeGenrePauseSite AGenre, bool AActivationPause) = 0;
  virtual void SetPositionPause(TypeGenrePauseSite AGenre, int32_t APositionPause) = 0;
  virtual void SetMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangements) = 0;
  virtual void SetMaxChangementsHebdo(TypeGenreRessourceSite AGenre,
                                      int32_t AMaxChangementsHebdo) = 0;
};

// The stored fields and their body. Never instantiated alone.
class _TParametresSite : public TParametresDecrits {
 public:
  TS_CLASSE(_TParametresSite, TParametresDecrits)
  using TParametresDecrits::TParametresDecrits;

  // Parameter numbers, as recorded.
  enum : int32_t {
    NoGenreActivation = 0,
    NoActivationPause,
    NoPositionPause,
    NoMaxChangements,
    NoMaxChangementsHebdo
  };
  static const TypeDescriptionJeu& DescriptionSite();
  const TypeDescriptionJeu& Description() const override { return DescriptionSite(); }

 protected:
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

  TypeGenreActivation FGenreActivation = TypeGenreActivation::Aucune;
  std::array<bool, CNombrePausesSite> FActivationPause{};
  std::array<int32_t, CNombrePausesSite> FPositionPause{};
  std::array<int32_t, CNombreRessourcesSite> FMaxChangements{};
  std::array<int32_t, CNombreRessourcesSite> FMaxChangementsHebdo{};
};

// The getters and setters; ERangeError for a kind out of range.
class TParametresCPSite : public _TParametresSite, public virtual IParametresSiteRW {
 public:
  TS_CLASSE(TParametresCPSite, _TParametresSite)
  TS_INTERFACES(IParametresSite, IParametresSiteRW)
  using _TParametresSite::_TParametresSite;

  TypeGenreActivation GetGenreActivation() const override { return FGenreActivation; }
  bool GetActivationPause(TypeGenrePauseSite AGenre) const override;
  int32_t GetPositionPause(TypeGenrePauseSite AGenre) const override;
  int32_t GetMaxChangements(TypeGenreRessourceSite AGenre) const override;
  int32_t GetMaxChangementsHebdo(TypeGenreRessourceSite AGenre) const override;

  void SetGenreActivation(TypeGenreActivation A) override {
    ModifierParametre(NoGenreActivation, {}, static_cast<int32_t>(A));
  }
  void SetActivationPause(TypeGenrePauseSite AGenre, bool A) override {
    ModifierParametre(NoActivationPause, {static_cast<int32_t>(AGenre)}, A);
  }
  void SetPositionPause(TypeGenrePauseSite AGenre, int32_t A) override {
    ModifierParametre(NoPositionPause, {static_cast<int32_t>(AGenre)}, A);
  }
  void SetMaxChangements(TypeGenreRessourceSite AGenre, int32_t A) override {
    ModifierParametre(NoMaxChangements, {static_cast<int32_t>(AGenre)}, A);
  }
  void SetMaxChangementsHebdo(TypeGenreRessourceSite AGenre, int32_t A) override {
    ModifierParametre(NoMaxChangementsHebdo, {static_cast<int32_t>(AGenre)}, A);
  }
};

// The school's set, with its defaults.
class TParametresSite : public TParametresCPSite {
 public:
  TS_CLASSE(TParametresSite, TParametresCPSite)
  using TParametresCPSite::TParametresCPSite;

  // The defaults for a day of APlacesParJour places (plain assignment): no
  // multi-site management, pauses closed at places 1, n div 2 and n - 1
  // (all 1 below two places), min(n - 1, 3) changes a day for everyone
  // (3 below two places) and three times that a week.
  void AppliquerParametresParDefaut(uint32_t APlacesParJour);
  void InitialiserValeursParDefaut() override { AppliquerParametresParDefaut(0); }
};

}  // namespace tessaron
