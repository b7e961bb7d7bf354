// The verifiers of the parent-teacher meetings: series, meetings,
// availabilities and their links. A placed meeting lies within its day and
// does not cross an hour; a meeting not placed carries no place.
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks parent-teacher meetings and the tables linked to them, and repairs or removes records
// that break the rules. A test reads one record by number and leaves an error when it is wrong;
// the place corrections then edit the record in place. The place checks share one convention:
// KPlaceRencontreNonPlacee is both the mark of a meeting without a place and the end of the day.
// The declarations at the end attach these checks, and the correctors of the link fields, to their
// tables.
TS_RESOURCESTRING(RS_PlaceRencontrePlaceeIncorrecte,
                  u"Place incorrecte pour la rencontre placée numéro ");
TS_RESOURCESTRING(RS_PlaceRencontreNonPlaceeIncorrecte,
                  u"Place incorrecte pour la rencontre non placée numéro ");
TS_RESOURCESTRING(RS_GenreElementDisponibiliteIncorrect,
                  u"GenreElement incorrect pour la DisponibilitéRencontre numéro ");

namespace verification_rencontres {

// A placed (imposed or placed) meeting starts and ends within its day and,
// in an existing series, within one hour; it is unplaced.
class TVerificateurPlaceDeRencontreSiPlace : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurPlaceDeRencontreSiPlace, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRencontre* r = static_cast<TXiRencontre*>(FXiObj)->TrouverArticle(n);
    if (!r || (r->Etat != TypeEtatCours::Impose && r->Etat != TypeEtatCours::Pose)) return;
    // The sum is taken in 64 bits so that a large place plus its duration cannot wrap round and
    // slip under the bound.
    const uint64_t LFin = uint64_t(r->Place) + r->Duree;
    // The end is exclusive: a meeting may finish exactly at KPlaceRencontreNonPlacee but may not
    // start there, since that value means no place.
    bool LJuste = r->Place < KPlaceRencontreNonPlacee && LFin <= KPlaceRencontreNonPlacee;
    // For place 590 the hour ends at 590 / 60 * 60 + 60 = 600: a duration of 10 ends at 600 and
    // passes, a duration of 15 ends at 605 and is refused.
    if (LJuste && FBaseSco &&
        FBaseSco->XiSessionRencontre()->ArticleExiste(r->NumeroSessionRencontre))
      LJuste = uint64_t(r->Place / 60) * 60 + 60 >= LFin;
    if (!LJuste)
      AErreur = GenerationErreurStandard(
          Charger(RS_PlaceRencontrePlaceeIncorrecte) + U(std::to_string(n)), n);
  }
  void CorrigerArticle(void* AArticle) override {
    auto& r = *static_cast<TypeRencontre*>(AArticle);
    // State and place change together. With the place cleared alone, a meeting still marked Pose
    // would fail this same test again; in APoser without a place it satisfies both place checks.
    r.Etat = TypeEtatCours::APoser;
    r.Place = KPlaceRencontreNonPlacee;
  }
};

class TVerificateurPlaceDeRencontreSiNonPlace
    : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurPlaceDeRencontreSiNonPlace, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeRencontre* r = static_cast<TXiRencontre*>(FXiObj)->TrouverArticle(n);
    // These states do not overlap with those of the placed check, so a meeting is judged by at
    // most one of the two.
    if (!r || (r->Etat != TypeEtatCours::EnEchec && r->Etat != TypeEtatCours::APoser) ||
        r->Place == KPlaceRencontreNonPlacee)
      return;
    AErreur = GenerationErreurStandard(
        Charger(RS_PlaceRencontreNonPlaceeIncorrecte) + U(std::to_string(n)), n);
  }
  void CorrigerArticle(void* AArticle) override {
    // The state is left alone: a meeting in EnEchec keeps that mark and loses its place.
    static_cast<TypeRencontre*>(AArticle)->Place = KPlaceRencontreNonPlacee;
  }
};

class TVerificateurGenreElementDeDisponibiliteRencontre
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurGenreElementDeDisponibiliteRencontre,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeDisponibiliteRencontre* d =
        static_cast<TXiDisponibiliteRencontre*>(FXiObj)->TrouverArticle(n);
    // The comparison is unsigned, so a negative kind becomes a large number and is refused too;
    // GR_Rencontre is the last accepted value.
    if (d && static_cast<uint32_t>(d->GenreElement) > static_cast<uint32_t>(GR_Rencontre))
      AErreur = GenerationErreurStandard(
          Charger(RS_GenreElementDisponibiliteIncorrect) + U(std::to_string(n)), n);
  }
};

}  // namespace verification_rencontres

namespace {

using namespace verification_rencontres;

// The number depends on the base at hand, so the corrector is given a function rather than a
// constant.
uint32_t PeriodeCalendrierInitiale(TBaseXiSco* ABase) {
  return ABase->XiPeriodeCalendrier()->NumeroAnneeComplete();
}

using TCorrecteurs = std::vector<TCorrecteurDeclare>;

// The extra parentheses keep the commas of the list from being read as separators of macro
// arguments.
TS_VERIFICATEUR(SessionRencontre, (TCorrecteurs{Modification(u"NumeroPeriodeCalendrier",
                                                             &PeriodeCalendrierInitiale)}));
TS_VERIFICATEUR(Rencontre,
                (TCorrecteurs{Suppression(u"NumeroSessionRencontre"), Suppression(u"NumeroEleve"),
                              Suppression(u"NumeroProfesseur")}),
                &FabriquerVerification<TVerificateurPlaceDeRencontreSiPlace>,
                &FabriquerVerification<TVerificateurPlaceDeRencontreSiNonPlace>);
TS_VERIFICATEUR(DisponibiliteRencontre,
                (TCorrecteurs{Suppression(u"NumeroSessionRencontre"),
                              Suppression(u"NumeroElement")}),
                &FabriquerVerification<TVerificateurGenreElementDeDisponibiliteRencontre>);
TS_VERIFICATEUR(RelationClasseSessionRencontre,
                (TCorrecteurs{Suppression(u"NumeroClasse"), Suppression(u"NumeroSession")}));
TS_VERIFICATEUR(RelationRencontreMatiere,
                (TCorrecteurs{Suppression(u"NumeroRencontre"), Suppression(u"NumeroMatiere"),
                              Modification(u"NumeroMatiereUtilisateur")}));
TS_VERIFICATEUR(RelationRencontreResponsable,
                (TCorrecteurs{Suppression(u"NumeroRencontre"), Suppression(u"NumeroResponsable")}));
TS_VERIFICATEUR(RelationSessionRencontreProfSalle,
                (TCorrecteurs{Suppression(u"NumeroProfesseur"), Suppression(u"NumeroSalle"),
                              Suppression(u"NumeroSessionRencontre")}));

}  // namespace

}  // namespace tessaron
