// The verifier of the cancellations of courses: no temporary cancellation
// left, the course cancellable over the weeks, weeks given, an absence's
// cancellation still caused by it.
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesEmploiDuTemps.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "school/verification/CoursAnnulable.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AnnulationTemporaire, u"Annulation temporaire restée dans la base");
TS_RESOURCESTRING(RS_AnnulationCoursNonAnnulable, u"Cours non annulable :");
TS_RESOURCESTRING(RS_AnnulationDomaine, u"DomaineAnnulation");
TS_RESOURCESTRING(RS_AnnulationCauseInvalide, u"NumeroAnnulation a probleme de validite numéro ");

UString RaisonsCoursNonAnnulable(TBaseXiSco* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                 uint32_t AAnnulationJugee) {
  const TypeCours* c = ABase->XiCours()->TrouverArticle(ACours);
  if (!c) return u" cours inexistant";
  UString r;
  if (c->StatutCours != TypeStatutCours::EnseignementNormal &&
      c->StatutCours != TypeStatutCours::EnseignementHistorique)
    r += u"  statut invalide";
  if (c->Etat != TypeEtatCours::Impose && c->Etat != TypeEtatCours::Pose) r += u"  non placé";
  if (c->Parente == TypeParenteCours::CoursPere) r += u"  cours père";
  TypeDomaine LSubstituees;
  if (AAnnulationJugee == 0) {
    ABase->RequetesSubstituts()->DomaineAnnulationsCours(ACours, ADomaine, LSubstituees,
                                                         KToutesCausesAnnulation);
  } else {
    TXiAnnulationCours* t = ABase->XiAnnulationCours();
    for (uint32_t a : t->ListerAnnulationsDuCours(ACours))
      if (a != AAnnulationJugee) LSubstituees.AjouterDomaine(t->Article(a).DomaineAnnulation);
  }
  if (!(ADomaine - (c->DomaineCours + LSubstituees)).EstVide()) r += u"  domaine incompatible";
  return r;
}

bool CoursAnnulableSurDomaine(TBaseXiSco* ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  return RaisonsCoursNonAnnulable(ABase, ACours, ADomaine).empty();
}

namespace verification_annulations {

class TRegleAnnulation : public TVerificationArticleScoCorrectionSuppression {
 protected:
  const TypeAnnulationCours& Annulation(uint32_t n) const {
    return static_cast<TXiAnnulationCours*>(FXiObj)->Article(n);
  }
};

class TVerificateurGenreTemporaireDAnnulation : public TRegleAnnulation {
 public:
  TS_CLASSE(TVerificateurGenreTemporaireDAnnulation, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (Annulation(n).GenreCauseAnnulation == cacTemporaire)
      AErreur = GenerationErreurStandard(Charger(RS_AnnulationTemporaire), n);
  }
};

class TVerificateurCoursAnnulableDAnnulation : public TRegleAnnulation {
 public:
  TS_CLASSE(TVerificateurCoursAnnulableDAnnulation, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeAnnulationCours& a = Annulation(n);
    const UString r = RaisonsCoursNonAnnulable(FBaseSco, a.NumeroCours, a.DomaineAnnulation, n);
    if (!r.empty())
      AErreur = GenerationErreurStandard(Charger(RS_AnnulationCoursNonAnnulable) + r, n);
  }
};

// An empty domain; the comparison with the cancellation's computed domain
// is not made here.
class TVerificateurDomaineDAnnulation : public TRegleAnnulation {
 public:
  TS_CLASSE(TVerificateurDomaineDAnnulation, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (Annulation(n).DomaineAnnulation.EstVide())
      AErreur = GenerationErreurStandard(Charger(RS_AnnulationDomaine), n);
  }
};

// A cancellation an absence caused stands while the absent resource (a
// class through one of its parts, a part through its class) is in the
// course over the cancelled weeks.
class TVerificateurCauseAnnulationTjsValable : public TRegleAnnulation {
 public:
  TS_CLASSE(TVerificateurCauseAnnulationTjsValable, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeAnnulationCours& a = Annulation(n);
    if (a.GenreCauseAnnulation != cacAbsence) return;
    const TypeAbsenceRessource* x =
        FBaseSco->XiAbsenceRessource()->TrouverArticle(a.NumeroCauseAnnulation);
    if (!x) return;
    if (!FBaseSco->RequetesCoursDeRessource()->ChercherCoursDeRessource(
            x->GenreRessource, x->NumeroRessource, a.NumeroCours, a.DomaineAnnulation, false, {}))
      AErreur =
          GenerationErreurStandard(Charger(RS_AnnulationCauseInvalide) + U(std::to_string(n)), n);
  }
};

}  // namespace verification_annulations

namespace {

const TDeclarationVerificateur& VerificateurAnnulationCours() {
  using namespace verification_annulations;
  static const TDeclarationVerificateur d{
      u"TVerificateurAnnulationCours",
      u"TXiAnnulationCours",
      {Suppression(u"NumeroCours"), Suppression(u"NumeroCauseAnnulation")},
      {&FabriquerVerification<TVerificateurGenreTemporaireDAnnulation>,
       &FabriquerVerification<TVerificateurCoursAnnulableDAnnulation>,
       &FabriquerVerification<TVerificateurDomaineDAnnulation>,
       &FabriquerVerification<TVerificateurCauseAnnulationTjsValable>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurAnnulationCours);

}  // namespace

TS_DECLARER_VERIFICATION_SEULE(TVerificateurAnnulationCours, VerifierSiAnnulationsInvalides,
                               verification_annulations::TVerificateurCauseAnnulationTjsValable);

}  // namespace tessaron
