// The stored form of the constraint engine's violations: the resource of the
// identity by its kind, the subject constraint of the diagnostics that name
// one; the layout below 24 is dropped while reading (the violations are
// rebuilt).
#include "school/forms/timetable/FormesScoViolations.h"

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/structure/FormesScoTrajetSiteZoneOutils.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {

TS_RESOURCESTRING(RS_RessourceInvalideViolation, u"Ressource invalide dans identité violation");
TS_RESOURCESTRING(RS_ViolationsIgnorees,
                  u"Violations : articles ignorables car seront reconstruits");

namespace trajet_site_zone {

// --- VIOLATION.

static_assert(DiagSuccessionMatiere == 14 && DiagMatieresIncompatiblesDeuxJours == 19 &&
              DiagMaximumHoraireMatiereJourneeAB == 21 &&
              DiagMaximumHoraireMatiereMatinOuSoirQ == 28 && DiagOrdreHebdo == 48 &&
              DiagEnchainementImposeJournee == 63 && DiagEnchainementImposeDemiJournee == 64);

// The diagnostics of a subject constraint, which a class or class part's
// violation names.
bool AvecContrainteMatiere(uint8_t AGenre, uint8_t ADiagnostic) {
  if (AGenre != uint8_t(TypeGenreRessource::Classe) &&
      AGenre != uint8_t(TypeGenreRessource::PartieDivision))
    return false;
  return (ADiagnostic >= DiagSuccessionMatiere &&
          ADiagnostic <= DiagMatieresIncompatiblesDeuxJours) ||
         (ADiagnostic >= DiagMaximumHoraireMatiereJourneeAB &&
          ADiagnostic <= DiagMaximumHoraireMatiereMatinOuSoirQ) ||
         ADiagnostic == DiagOrdreHebdo || ADiagnostic == DiagEnchainementImposeJournee ||
         ADiagnostic == DiagEnchainementImposeDemiJournee;
}

constexpr uint8_t KGenreRessourceMax = uint8_t(TypeGenreRessource::Salle);

// The identity's resource is resolved by its kind (Groupe excepted: its
// number is copied as it is and only 0 is valid); a kind outside the five
// leaves the resource and the subject constraint at 0 and is reported. The
// subject constraint is resolved only for the diagnostics that name one.
class TNetViolation : public TNetXiScoType<TypeViolation, TypeNetViolation> {
 public:
  TS_CLASSE(TNetViolation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void ApresConversionDepuisNet(const TypeNetViolation& s, TypeViolation& m, IPtr<IErreur>& e,
                                int32_t) override {
    const TypeNetIdentiteViolation& n = s.FNetIdentite;
    TypeIdentiteViolation& i = m.FIdentite;
    i = TypeIdentiteViolation();
    i.FGenreRessource = static_cast<TypeGenreRessource>(n.FGenreRessource);
    i.FPremierJour = n.FPremierJour;
    i.FDernierJour = n.FDernierJour;
    i.FPlage = static_cast<TypePlageViolation>(n.FPlage);
    i.FDiagnostic = static_cast<TypeDiagnostic>(n.FDiagnostic);
    if (n.FGenreRessource > KGenreRessourceMax) {
      ErreurConversionLecture(e, Charger(RS_RessourceInvalideViolation));
      return;
    }
    if (n.FGenreRessource == uint8_t(TypeGenreRessource::Groupe)) {
      i.FNumeroRessource = n.FIdentRessource;
      if (n.FIdentRessource != 0)
        ErreurConversionLecture(e, Charger(RS_RessourceInvalideViolation));
    } else {
      i.FNumeroRessource = TraduireIdentEnNumero(Ressources(n.FGenreRessource), n.FIdentRessource,
                                                 true, GetTable(), e);
    }
    if (AvecContrainteMatiere(n.FGenreRessource, n.FDiagnostic))
      i.FNumeroContrainteMatiere = TraduireIdentEnNumero(
          ContraintesMatiere(), n.FIdentContrainteMatiere, true, GetTable(), e);
  }
  void ApresConversionVersNet(const TypeViolation& m, TypeNetViolation& s, IPtr<IErreur>& e,
                              uint32_t, int32_t) override {
    const TypeIdentiteViolation& i = m.FIdentite;
    TypeNetIdentiteViolation& n = s.FNetIdentite;
    n = TypeNetIdentiteViolation();
    n.FGenreRessource = static_cast<uint8_t>(i.FGenreRessource);
    if (n.FGenreRessource > KGenreRessourceMax) return;
    n.FPremierJour = i.FPremierJour;
    n.FDernierJour = i.FDernierJour;
    n.FPlage = static_cast<uint8_t>(i.FPlage);
    n.FDiagnostic = static_cast<uint8_t>(i.FDiagnostic);
    if (n.FGenreRessource == uint8_t(TypeGenreRessource::Groupe)) {
      n.FIdentRessource = i.FNumeroRessource;
      if (i.FNumeroRessource != 0)
        ErreurConversionEcriture(e, Charger(RS_RessourceInvalideViolation));
    } else {
      n.FIdentRessource = TraduireNumeroEnIdent(Ressources(n.FGenreRessource), i.FNumeroRessource,
                                                true, GetTable(), e);
    }
    if (AvecContrainteMatiere(n.FGenreRessource, n.FDiagnostic))
      n.FIdentContrainteMatiere = TraduireNumeroEnIdent(
          ContraintesMatiere(), i.FNumeroContrainteMatiere, true, GetTable(), e);
  }

 private:
  // The table of a resource kind other than Groupe; none without a base.
  TXiClientServeur_* Ressources(uint8_t AGenre) const {
    TBaseXiSco* b = BaseXiSco();
    if (!b) return nullptr;
    switch (static_cast<TypeGenreRessource>(AGenre)) {
      case TypeGenreRessource::Professeur:
        return b->XiProfesseur();
      case TypeGenreRessource::Classe:
        return b->XiClasse();
      case TypeGenreRessource::PartieDivision:
        return b->XiPartieDeClasse();
      case TypeGenreRessource::Salle:
        return b->XiSalle();
      default:
        return nullptr;
    }
  }
  TXiClientServeur_* ContraintesMatiere() const {
    return BaseXiSco() ? BaseXiSco()->XiContrainteMatiereClasse() : nullptr;
  }
};

// The violations of files below 24 are rebuilt after the read (the base's
// converter switches them off): each record is dropped.
class TNetViolationAvant2400
    : public TNetXiScoTypeAncien<TypeViolation, TypeNetViolationAvant2400> {
 public:
  TS_CLASSE(TNetViolationAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;
  void ConvertirDepuisNet(const TypeNetViolationAvant2400&, TypeViolation&, IPtr<IErreur>& e,
                          int32_t AMode) override {
    if (AMode == 2) return;
    e = Nouveau<TErreurAbandonLectureArticle>(Charger(RS_ViolationsIgnorees));
  }
};

}  // namespace trajet_site_zone

// Qualified names: a unity build may gather other forms' helpers here.
namespace tz = trajet_site_zone;

const TDeclarationTableStockee& DeclarationViolation() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"VIOLATION", &TXiViolation::ClasseStatique(),
                      &ConstruireForme<tz::TNetViolation>, {tz::V20, TypeVersion(), tz::V20});
    r.FormesAnciennes = {{tz::V24, &ConstruireForme<tz::TNetViolationAvant2400>}};
    return r;
  }();
  return d;
}

void AjouterDeclarationsViolations(TListeDeclarationsTables& AListe) {
  AListe.push_back(&DeclarationViolation());
}

}  // namespace tessaron
