// The verifiers of the history kept from previous years: results, pupils,
// classes, teachers, staff and internship campaigns. A result whose father
// flag disagrees with its tree joins the father of its pupil, year,
// meta-subject and level, its children with it, their averages merged into
// the father's. A history pupil without date of birth that matches one
// present pupil is joined to it by the pupils' service.
#include <algorithm>
#include <vector>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/model/grading/ArithmetiqueNotes.h"
#include "school/model/grading/TableauDeNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/queries/grading/RequetesCalculMoyenne.h"
#include "school/queries/grading/RequetesVisuHistoriques.h"
#include "school/queries/life/RequetesVisuEleve.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_HistoriqueDateNaissanceZero,
                  u"existe dans la table historique avec une date de naissance à zéro");
TS_RESOURCESTRING(RS_FoisDansLaTableDesEleves, u"fois dans la table des élèves");
TS_RESOURCESTRING(RS_HistoriqueCorrectionEffectuee, u"Correction effectuée");
TS_RESOURCESTRING(RS_HistoriqueCorrectionImpossible, u"Correction impossible");
TS_RESOURCESTRING(RS_EstPereIncoherent,
                  u"Valeur EstPere Incohérente dans l'Historique année %u %s %s");
TS_RESOURCESTRING(RS_HistoriqueCorrige, u"Article historique %d corrigé année %u %s : ");
TS_RESOURCESTRING(RS_HistoriqueAjoute,
                  u"%s ajout de l'historique %d à l'historique parent %d année %u");

namespace verification_historiques {

// The history class loses its level, written to the table directly.
class TCorrecteurNiveauDeClasseHistorique : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurNiveauDeClasseHistorique, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t n, IPtr<IErreur>& AErreur) override {
    auto* t = static_cast<TXiClasseHistorique*>(FXiObj);
    TypeClasseHistorique c;
    const bool LFait = t->Lire(n, c) && (c.NumeroNiveau = 0, t->DoModifier(n, &c));
    AErreur = GenererErreurCorrection(
        Charger(LFait ? RS_VerifModificationEffectuee : RS_VerifModificationArticleImpossible), n);
  }
};

// A father is its own father; any other record names another one and
// nothing names it. The correction, made once, joins the record and its
// children to the first father of its pupil, year, meta-subject and level
// (or makes it a father when that is itself, or when none is found and it
// names itself), their averages merged into the father's.
class TVerificateurEstPereHistorique : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurEstPereHistorique, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeHistorique* h = Table()->TrouverArticle(n);
    if (!h || !FBaseSco || Coherent(n, *h)) return;
    AErreur = GenerationErreurStandard(
        Format(RS_EstPereIncoherent, {h->Annee, TexteMatiere(*h), TexteEleve(*h)}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (AOptions.NbCorrections > 1) {
      AOptions.Continuer = false;
      return;
    }
    TXiHistorique* t = Table();
    TypeHistorique r = t->Article(n);
    std::vector<uint32_t> LMembres = Enfants(n);
    LMembres.push_back(n);
    std::sort(LMembres.begin(), LMembres.end());
    const uint32_t p = PereDeLaCle(r);
    IPtr<IServiceHistorique> s = ServiceRequis<IServiceHistorique>(FBaseXi);
    const UString LEntete = Format(RS_HistoriqueCorrige, {n, r.Annee, TexteComplet(r)});
    if (p != 0) {
      const TypeHistorique LPere = t->Article(p);
      r.IdentHistoriquePere = LPere.Ident;
      r.EstPere = p == n;
      s->Modifier(n, r);
      UString LTexte = LEntete;
      for (uint32_t m : LMembres) {
        s->ModifierIdentPere(m, LPere.Ident);
        // The father into itself changes nothing.
        if (m != p) Fusionner(p, t->Article(m), *s);
        LTexte = Format(RS_HistoriqueAjoute, {LTexte, m, p, t->Article(p).Annee});
      }
      AErreur = Nouveau<TErreur>(LTexte);
    } else if (r.IdentHistoriquePere == r.Ident) {
      r.EstPere = true;
      s->Modifier(n, r);
      AErreur = Nouveau<TErreur>(LEntete);
    }
    AOptions.Continuer = true;
  }

 private:
  TXiHistorique* Table() const { return static_cast<TXiHistorique*>(FXiObj); }
  // The records other than AHistorique that name it as their father.
  std::vector<uint32_t> Enfants(uint32_t AHistorique) const {
    std::vector<uint32_t> r = Table()->ListeReferencants(AHistorique, Table());
    std::erase(r, AHistorique);
    return r;
  }
  bool Coherent(uint32_t n, const TypeHistorique& h) const {
    const bool LSonProprePere = h.IdentHistoriquePere == h.Ident;
    if (h.EstPere) return LSonProprePere;
    return !LSonProprePere && Enfants(n).empty();
  }
  // The first father of the record's year, pupil, meta-subject and level.
  uint32_t PereDeLaCle(const TypeHistorique& h) const {
    for (uint32_t p : Table()->HistoriquesDEleve(h.GenreEleveHistorique, h.NumeroEleve,
                                                 int64_t(h.Annee), false)) {
      const TypeHistorique& c = Table()->Article(p);
      if (c.EstPere && c.NumeroMetaMatiere == h.NumeroMetaMatiere &&
          c.NumeroNiveau == h.NumeroNiveau)
        return p;
    }
    return 0;
  }
  // The father's averages weigh 1, the child's its occurrences; what the
  // two do not share is cleared on the father.
  void Fusionner(uint32_t APere, const TypeHistorique& AEnfant, IServiceHistorique& AService) {
    TypeHistorique p = Table()->Article(APere);
    const uint16_t LPoids = static_cast<uint16_t>(std::min<uint32_t>(AEnfant.Occurrence, 255) *
                                                  note::ComposerNote(1, 0));
    p.MoyenneEleve = Moyenne(p.MoyenneEleve, AEnfant.MoyenneEleve, LPoids);
    p.MoyenneClasse = Moyenne(p.MoyenneClasse, AEnfant.MoyenneClasse, LPoids);
    if (p.NumeroMatiere != AEnfant.NumeroMatiere) p.NumeroMatiere = 0;
    if (p.NumeroMatiere != 0 &&
        (p.NumeroProfesseur != AEnfant.NumeroProfesseur ||
         p.GenreProfesseurHistorique != AEnfant.GenreProfesseurHistorique)) {
      p.NumeroProfesseur = 0;
      p.GenreProfesseurHistorique = TypeGenreProfesseurHistorique{};
    }
    if (p.NumeroClasse != AEnfant.NumeroClasse) p.NumeroClasse = 0;
    AService.Modifier(APere, p);
  }
  uint16_t Moyenne(uint16_t APere, uint16_t AEnfant, uint16_t APoidsEnfant) const {
    TRequetesCalculMoyenne* q = FBaseSco->RequetesCalculMoyenne();
    const uint16_t LBareme = q->BaremeReference();
    constexpr uint16_t KUn = note::ComposerNote(1, 0);
    TypeTableauDeNotes LTableau;
    LTableau.InitialiserTableau();
    q->AjouterNote(APere, KUn, LTableau, false, LBareme, false, false, false);
    q->AjouterNote(AEnfant, APoidsEnfant, LTableau, false, LBareme, false, false, false);
    return q->CalculerMoyenne(LTableau, true, note::PasDArrondi, KUn, KUn);
  }
  // "matiere <code> /<label>", empty for a missing subject.
  UString TexteMatiere(const TypeHistorique& h) const {
    const TypeMatiere* m = FBaseSco->XiMatiere()->TrouverArticle(h.NumeroMatiere);
    return m ? Format(u"matiere %s /%s", {m->Code, m->Libelle}) : UString();
  }
  // A history pupil's name is followed by a star.
  UString TexteEleve(const TypeHistorique& h) const {
    if (h.GenreEleveHistorique != EH_Eleve) {
      UString LNom;
      FBaseSco->RequetesVisuEleveHistorique()->NomEleveHistorique(h.NumeroEleve, MNP_Nom_Prenom,
                                                                  LNom);
      return Format(u"élève %s*", {LNom});
    }
    return Format(u"élève %s ",
                  {FBaseSco->RequetesVisuEleve()->NomEleve(h.NumeroEleve, MNP_Nom_Prenom)});
  }
  // The correction's one place for both: the subject, a blank, the pupil.
  UString TexteComplet(const TypeHistorique& h) const {
    return TexteMatiere(h) + u" " + TexteEleve(h);
  }
};

// A history pupil without date of birth whose name is that of current
// pupils: one present on the year's first day is joined to it; several are
// reported, the loop ended. A join the service does not make is tried
// again up to the framework's cap.
class TVerificateurDoublonDateNaissanceZero : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurDoublonDateNaissanceZero, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeEleveHistorique* h = static_cast<TXiEleveHistorique*>(FXiObj)->TrouverArticle(n);
    if (!h || h->DateDeNaissance.Valeur != 0 || !FBaseSco) return;
    const std::vector<uint32_t> LEleves = Homonymes(*h);
    if (LEleves.size() > 1)
      AErreur = GenerationErreurStandard(
          Format(u"%s %s %d %s", {h->Nom, h->Prenom, static_cast<int32_t>(LEleves.size()),
                                  Charger(RS_FoisDansLaTableDesEleves)}),
          n);
    else if (LEleves.size() == 1 && Present(LEleves.front()))
      AErreur = GenerationErreurStandard(
          Format(u"%s %s %s", {h->Nom, h->Prenom, Charger(RS_HistoriqueDateNaissanceZero)}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeEleveHistorique h = static_cast<TXiEleveHistorique*>(FXiObj)->Article(n);
    const std::vector<uint32_t> LEleves = Homonymes(h);
    if (LEleves.size() != 1) {
      AErreur = Nouveau<TErreur>(Format(
          u"%s %s %d %s %s",
          {h.Nom, h.Prenom, static_cast<int32_t>(LEleves.size()),
           Charger(RS_FoisDansLaTableDesEleves), Charger(RS_HistoriqueCorrectionImpossible)}));
      AOptions.Continuer = false;
      return;
    }
    const uint32_t LEleve = LEleves.front();
    TypeEleve e = FBaseSco->XiEleve()->Article(LEleve);
    const TDateTime LNaissance = e.InfoNaissance.Date;
    e.InfoNaissance.Date = 0;
    IPtr<IServiceEleve> s = ServiceRequis<IServiceEleve>(FBaseXi);
    s->ModifierSurModele(LEleve, e, true, false, false, false, false);
    s->ModifierDateNaissance(LEleve, LNaissance);
    AErreur = Nouveau<TErreur>(
        Format(u"%s %s %s", {h.Nom, h.Prenom, Charger(RS_HistoriqueCorrectionEffectuee)}));
    AOptions.Continuer = true;
  }

 private:
  // The current pupils of that name and first name.
  std::vector<uint32_t> Homonymes(const TypeEleveHistorique& AHistorique) const {
    TypeEleve LCle;
    LCle.Nom = AHistorique.Nom;
    LCle.Prenom = AHistorique.Prenom;
    return FBaseSco->XiEleve()->Index(RIE_Nom)->ChercherNumeros(&LCle, 2);
  }
  // In the establishment on the year's first day.
  bool Present(uint32_t AEleve) const {
    const TypeEleve& e = FBaseSco->XiEleve()->Article(AEleve);
    const double LPremiere = FBaseSco->ParametresAnnee()->GetPremiereDate().Valeur;
    return e.DateEntreeEtablissement.Valeur <= LPremiere &&
           (e.DateSortieEtablissement.Valeur == 0 || e.DateSortieEtablissement.Valeur >= LPremiere);
  }
};

}  // namespace verification_historiques

namespace {

using namespace verification_historiques;

IPtr<ICorrecteurArticle> CorrecteurNiveauDeClasseHistorique(const UString& AChamp) {
  return Nouveau<TCorrecteurNiveauDeClasseHistorique>(AChamp);
}

using TCorrecteurs = std::vector<TCorrecteurDeclare>;

TS_VERIFICATEUR(Historique,
                (TCorrecteurs{Suppression(u"IdentHistoriquePere"), Suppression(u"NumeroEleve"),
                              Modification(u"NumeroMatiere"), Suppression(u"NumeroMetaMatiere"),
                              Suppression(u"NumeroProfesseur"),
                              Modification(u"NumeroEtablissement"), Suppression(u"NumeroClasse"),
                              Suppression(u"NumeroNiveau")}),
                &FabriquerVerification<TVerificateurEstPereHistorique>);
TS_VERIFICATEUR(EleveHistorique, {}, &FabriquerVerification<TVerificateurDoublonDateNaissanceZero>);
TS_VERIFICATEUR(ClasseHistorique,
                (TCorrecteurs{
                    CorrecteurPropre(u"NumeroNiveau", &CorrecteurNiveauDeClasseHistorique)}));
TS_VERIFICATEUR(ProfesseurHistorique, (TCorrecteurs{Modification(u"NumeroCivilite")}));
TS_VERIFICATEUR(PersonnelHistorique,
                (TCorrecteurs{Modification(u"NumeroCivilite"), Modification(u"NumeroFonction")}));
TS_VERIFICATEUR(SessionDeStageHistorique, (TCorrecteurs{Suppression(u"NumeroTypeDeStage")}));

}  // namespace

}  // namespace tessaron
