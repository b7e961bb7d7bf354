// The course verifier: its own corrector (the label cleared), its article
// rules and the two table rules over the whole timetable
// (SuperpositionCours.h), in the order they run on each course.
#include <algorithm>
#include <optional>
#include <vector>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/engine/VerificateurCoursPere.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/SuperpositionCours.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_CoursReferencementIncorrect,
                  u" : référencement incorrrect pour le cours numero = ");
TS_RESOURCESTRING(RS_CoursDesynchronisationParente,
                  u"Désynchronisation entre Parente / NumeroCoursPere et les relations cours ");
TS_RESOURCESTRING(RS_CoursDureeNulle, u"Duree 0");
TS_RESOURCESTRING(RS_CoursEtatFilsDifferent, u"Etat de cours fils différent du père");
TS_RESOURCESTRING(RS_CoursPereSansFils, u"Cours père sans fils");
TS_RESOURCESTRING(RS_CoursPlaceNonPlace, u"Place <> NONPLACE pour état non placé");
TS_RESOURCESTRING(RS_CoursSansRessource, u"Cours sans ressource");
TS_RESOURCESTRING(RS_CoursFilsDebordantPere, u"Cours fils débordant de son père");
TS_RESOURCESTRING(RS_CoursDebordantGrille, u"Cours débordant de la grille");
TS_RESOURCESTRING(RS_CoursInfosCoursFilsOuSimple, u"InfosCours (pour cours fils ou simple)");
TS_RESOURCESTRING(RS_CoursModeRepartitionReel, u"ModeRepartitionReel");
TS_RESOURCESTRING(RS_CoursDureeTropGrande, u"Duree > Places Par Jour");
TS_RESOURCESTRING(RS_CoursFinHorsGrille, u"Fin du cours %d hors grille");
TS_RESOURCESTRING(RS_CoursVerrouJauneNonPlace, u"Verrou jaune sur cours non placé");
TS_RESOURCESTRING(RS_CoursChoixSemaineVide, u"Choix semaine vide");

namespace verification_cours {

bool EstPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

// What the course rules share: the course, the grid.
template <class TBase>
class TRegleCours : public TBase {
 protected:
  TXiCours* Table() const { return static_cast<TXiCours*>(this->FXiObj); }
  const TypeCours& Cours(uint32_t n) const { return Table()->Article(n); }
  uint32_t PlacesParJour() const { return this->FBaseSco->ParametresGrille()->GetPlacesParJour(); }
  uint32_t NonPlace() const { return this->FBaseSco->ParametresGrille()->GetPlacesParSemaine(); }
  // Unplaced: to be placed, off the grid, no week; the period to Q but for
  // a son or an AB course.
  void Deplacer(TypeCours& c) const {
    c.Etat = TypeEtatCours::APoser;
    c.Place = NonPlace();
    c.DomaineCours.Vider();
    if (c.Parente != TypeParenteCours::CoursFils && c.Periode != TypeGenrePeriode::SemaineAB)
      c.Periode = TypeGenrePeriode::SemaineQ;
  }
  void Signaler(IPtr<IErreur>& AErreur, const UString& ATexte, uint32_t n) {
    AErreur = this->GenerationErreurStandard(ATexte, n);
  }
  // A course goes with its relations, cancellations and sons: through the
  // course service, never the table alone (which refuses a referenced row).
  UString SupprimerArticle(uint32_t n) override {
    try {
      ServiceRequis<IServiceCoursBasNiveau>(this->FBaseSco)->DoSupprimerCours(n);
      return Charger(RS_VerifSuppressionEffectuee);
    } catch (const Exception& e) {
      return Format(RS_VerifSuppressionImpossible, {e.Message()});
    }
  }
};

using TRegleModification = TRegleCours<TVerificationArticleScoCorrectionModification>;
using TRegleModificationAvecNumero =
    TRegleCours<TVerificationArticleScoCorrectionModificationAvecNumero>;
using TRegleSuppression = TRegleCours<TVerificationArticleScoCorrectionSuppression>;

// The references the course cannot go without, each set to its table's
// reserved record when it points nowhere.
class TVerificateurReferencementCorrigeableDeCours : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurReferencementCorrigeableDeCours,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    const bool LNormal = c.StatutCours == TypeStatutCours::EnseignementNormal;
    UString t;
    if ((c.NumeroMatiere == 0 && c.StatutCours != TypeStatutCours::ConseilDeClasse) ||
        !Existe(Table()->Matieres(), c.NumeroMatiere))
      t += u"NumeroMatiere ";
    if (!Existe(Table()->Sites(), c.NumeroSite)) t += u"NumeroSite ";
    if ((LNormal && c.NumeroPonderation == 0) ||
        !Existe(Table()->Ponderations(), c.NumeroPonderation))
      t += u"NumeroPonderation ";
    if ((LNormal && c.NumeroAlternance == 0) || !Existe(Table()->Alternances(), c.NumeroAlternance))
      t += u"NumeroAlternance ";
    if ((LNormal && c.NumeroModalite == 0) || !Existe(Table()->Modalites(), c.NumeroModalite))
      t += u"NumeroModalite ";
    if (!t.empty())
      Signaler(AErreur, t + Charger(RS_CoursReferencementIncorrect) + U(std::to_string(n)), n);
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    if (!Designe(Table()->Matieres(), c.NumeroMatiere)) c.NumeroMatiere = MatiereReservee(FBaseSco);
    if (!Designe(Table()->Sites(), c.NumeroSite)) c.NumeroSite = 0;
    if (!Designe(Table()->Ponderations(), c.NumeroPonderation))
      c.NumeroPonderation = Table()->Ponderations()->NumeroPonderationParDefaut();
    if (!Designe(Table()->Alternances(), c.NumeroAlternance))
      c.NumeroAlternance = Table()->Alternances()->GetNumeroStd(OCA_Vide);
    if (!Designe(Table()->Modalites(), c.NumeroModalite))
      c.NumeroModalite = Table()->Modalites()->NumeroModaliteCG();
  }

 private:
  // 0 or a record of the table.
  static bool Existe(TXiClientServeur_* t, uint32_t n) { return n == 0 || Designe(t, n); }
  static bool Designe(TXiClientServeur_* t, uint32_t n) {
    return n != 0 && t && t->ArticleExiste(n);
  }
};

// Parente and NumeroCoursPere as the father-son relations say; a son
// that is a father too.
class TVerificateurParenteEtCoursPereDeCours : public TRegleModificationAvecNumero {
 public:
  TS_CLASSE(TVerificateurParenteEtCoursPereDeCours,
            TVerificationArticleScoCorrectionModificationAvecNumero)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiRelationCours* r = FBaseSco->XiRelationCours();
    const TypeCours& c = Cours(n);
    const uint32_t LPere = PereSelonRelations(n);
    const TypeParenteCours LParente = r->ParenteDuCours(n);
    // A father left without sons is rule 6's: made an unplaced simple course.
    const bool LPereSansFils =
        c.Parente == TypeParenteCours::CoursPere && LParente == TypeParenteCours::CoursSimple;
    if ((c.Parente != LParente && !LPereSansFils) || c.NumeroCoursPere != LPere ||
        (LPere != 0 && r->NbFils(n) > 0))
      Signaler(AErreur, Charger(RS_CoursDesynchronisationParente), n);
  }
  bool CorrigerArticleNumero(void* AArticle, uint32_t n) override {
    TXiRelationCours* r = FBaseSco->XiRelationCours();
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    c.Parente = r->ParenteDuCours(n);
    c.NumeroCoursPere = PereSelonRelations(n);
    return true;
  }

 private:
  // 0 for a course that is no son.
  uint32_t PereSelonRelations(uint32_t n) const {
    TXiRelationCours* r = FBaseSco->XiRelationCours();
    const TypeRelationCours* x = r->TrouverArticle(r->RelationDuFils(n));
    return x ? x->NumeroCoursPere : 0;
  }
};

class TVerificateurDureeNulleDeCours : public TRegleSuppression {
 public:
  TS_CLASSE(TVerificateurDureeNulleDeCours, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (Cours(n).Duree == 0) Signaler(AErreur, Charger(RS_CoursDureeNulle), n);
  }
};

// A son that is not normal answers its father's state.
class TVerificateurEtatDeCoursFils : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurEtatDeCoursFils, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.Parente != TypeParenteCours::CoursFils ||
        c.StatutCours == TypeStatutCours::EnseignementNormal)
      return;
    const TypeCours* p = Table()->TrouverArticle(c.NumeroCoursPere);
    if (p && p->Etat != c.Etat) Signaler(AErreur, Charger(RS_CoursEtatFilsDifferent), n);
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    const TypeCours* p = Table()->TrouverArticle(c.NumeroCoursPere);
    if (!p) return;
    c.Etat = p->Etat;
    if (!EstPlace(c)) {
      c.DomaineCours.Vider();
      c.Place = NonPlace();
    }
  }
};

// A normal father without sons becomes an unplaced simple course.
class TVerificateurCoursPereSansFils : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurCoursPereSansFils, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.Parente == TypeParenteCours::CoursPere &&
        c.StatutCours == TypeStatutCours::EnseignementNormal &&
        FBaseSco->XiRelationCours()->NbFils(n) == 0)
      Signaler(AErreur, Charger(RS_CoursPereSansFils), n);
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    c.Parente = TypeParenteCours::CoursSimple;
    c.Place = NonPlace();
    c.Etat = TypeEtatCours::EnEchec;
    c.DomaineCours.Vider();
    c.ModeRepartition = TypeModeRepartition::Aucun;
    if (c.Periode != TypeGenrePeriode::SemaineAB) c.Periode = TypeGenrePeriode::SemaineQ;
  }
};

class TVerificateurNonPlaceDeCours : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurNonPlaceDeCours, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.StatutCours == TypeStatutCours::EnseignementNormal &&
        c.Parente != TypeParenteCours::CoursFils && !EstPlace(c) && c.Place != NonPlace())
      Signaler(AErreur, Charger(RS_CoursPlaceNonPlace), n);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCours*>(AArticle)->Place = NonPlace();
  }
};

class TVerificateurCoursSansRessource : public TRegleSuppression {
 public:
  TS_CLASSE(TVerificateurCoursSansRessource, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.StatutCours == TypeStatutCours::EnseignementNormal &&
        c.Parente != TypeParenteCours::CoursPere &&
        FBaseSco->XiRelationCoursRessource()->ListerRelationsDuCours(n).empty())
      Signaler(AErreur, Charger(RS_CoursSansRessource), n);
  }
};

// A son past its father's end, a placed course past the day's end.
class TVerificateurDepassementGrilleDeCours : public TRegleModificationAvecNumero {
 public:
  TS_CLASSE(TVerificateurDepassementGrilleDeCours,
            TVerificationArticleScoCorrectionModificationAvecNumero)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal) return;
    const uint32_t LPPJ = PlacesParJour();
    if (c.Parente == TypeParenteCours::CoursFils) {
      const TypeCours* p = Table()->TrouverArticle(c.NumeroCoursPere);
      if (p && c.Place % LPPJ + c.Duree > p->Duree)
        Signaler(AErreur, Charger(RS_CoursFilsDebordantPere), n);
    } else if (EstPlace(c) && c.Place % LPPJ + c.Duree > LPPJ) {
      Signaler(AErreur, Charger(RS_CoursDebordantGrille), n);
    }
  }
  bool CorrigerArticleNumero(void* AArticle, uint32_t n) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    const uint32_t LPPJ = PlacesParJour();
    if (c.Parente != TypeParenteCours::CoursFils) {
      c.Duree = LPPJ - c.Place % LPPJ;
      return true;
    }
    const TypeCours* p = Table()->TrouverArticle(c.NumeroCoursPere);
    if (!p) return false;
    if (c.Place < p->Duree) {
      c.Duree = p->Duree - c.Place;
      return true;
    }
    if (p->Duree >= LPPJ) return false;
    // Past its father's end: the father's sons all unplaced.
    for (uint32_t f : Table()->ListerCoursFils(c.NumeroCoursPere)) {
      if (f == n) continue;
      TypeCours LFrere = Cours(f);
      Deplacer(LFrere);
      ModificationArticle(f, &LFrere);
    }
    c.Duree = 1;
    Deplacer(c);
    return true;
  }
};

// The first flag of InfosCours belongs to fathers.
class TVerificateurChampsDeCoursFilsOuSimple : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurChampsDeCoursFilsOuSimple, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.Parente != TypeParenteCours::CoursPere && c.InfosCours.Contient(0))
      Signaler(AErreur, Charger(RS_CoursInfosCoursFilsOuSimple), n);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCours*>(AArticle)->InfosCours.Exclure(0);
  }
};

// A father has an actual distribution mode, no other course has one.
class TVerificateurModeRepartitionReelDeCours : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurModeRepartitionReelDeCours, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if ((c.Parente == TypeParenteCours::CoursPere) ==
        (c.ModeRepartitionReel == TypeModeRepartition::Aucun))
      Signaler(AErreur, Charger(RS_CoursModeRepartitionReel), n);
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    c.ModeRepartitionReel = c.Parente == TypeParenteCours::CoursPere
                                ? TypeModeRepartition::Personnalise
                                : TypeModeRepartition::Aucun;
    c.CoEnseignement = false;
  }
};

class TVerificateurDureeDeCoursTropGrande : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurDureeDeCoursTropGrande, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.StatutCours == TypeStatutCours::EnseignementNormal && !EstPlace(c) &&
        c.Duree > PlacesParJour())
      Signaler(AErreur, Charger(RS_CoursDureeTropGrande), n);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCours*>(AArticle)->Duree = PlacesParJour();
  }
};

// A placed course ends with its day.
class TVerificateurFinDeCoursHorsGrille : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurFinDeCoursHorsGrille, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.StatutCours == TypeStatutCours::ConseilDeClasse || !EstPlace(c)) return;
    if (Creneau(c) + c.Duree > PlacesParJour())
      Signaler(AErreur, Format(Charger(RS_CoursFinHorsGrille), {int64_t(n)}), n);
  }
  void CorrigerArticle(void* AArticle) override {
    TypeCours& c = *static_cast<TypeCours*>(AArticle);
    const uint32_t LCreneau = Creneau(c);
    if (LCreneau < PlacesParJour()) c.Duree = PlacesParJour() - LCreneau;
  }

 private:
  uint32_t Creneau(const TypeCours& c) const { return Table()->PlaceReelle(c) % PlacesParJour(); }
};

class TVerificateurVerrouJauneSurCoursPlace : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurVerrouJauneSurCoursPlace, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.VerrouJaune && !EstPlace(c)) Signaler(AErreur, Charger(RS_CoursVerrouJauneNonPlace), n);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCours*>(AArticle)->VerrouJaune = false;
  }
};

// An empty week choice gets both weeks of the fortnight: the first two
// values of the choice's type, never elements of the empty set itself.
class TVerificateurChoixSemaineNonVideDeCours : public TRegleModification {
 public:
  TS_CLASSE(TVerificateurChoixSemaineNonVideDeCours, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCours& c = Cours(n);
    if (c.StatutCours == TypeStatutCours::EnseignementNormal && c.ChoixSemaine.EstVide())
      Signaler(AErreur, Charger(RS_CoursChoixSemaineVide), n);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCours*>(AArticle)->ChoixSemaine = {TypeSemaineFrequence::S1,
                                                       TypeSemaineFrequence::S2};
  }
};

// Rule 28: each room group of a father as many times as its sons need it at
// once; the check and its repair are the engine's.
class TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FRegle.emplace(FBaseSco);
    std::vector<UString> LErreurs;
    if (!FRegle->Tester(ANumeroArticle, &LErreurs)) return;
    UString LTexte;
    for (const UString& e : LErreurs) LTexte += (LTexte.empty() ? u"" : u"\r\n") + e;
    AErreur = GenerationErreurStandard(LTexte, ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!FRegle) FRegle.emplace(FBaseSco);
    bool LArret = false;
    const UString LTexte =
        FRegle->Corriger(ANumeroArticle, int32_t(AOptions.NbCorrections), LArret);
    if (!LTexte.empty()) AErreur = Nouveau<TErreur>(LTexte);
    if (LArret) {
      AOptions.Continuer = false;
      AOptions.SetInterrompu(true);
    }
  }

 private:
  std::optional<::tessaron::TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere> FRegle;
};

}  // namespace verification_cours

namespace {

const TDeclarationVerificateur& VerificateurCours() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCours",
      u"TXiCours",
      {Modification(u"NumeroLibelle")},
      {&FabriquerVerification<verification_cours::TVerificateurReferencementCorrigeableDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurParenteEtCoursPereDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurDureeNulleDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurEtatDeCoursFils>,
       &FabriquerVerification<verification_cours::TVerificateurCoursPereSansFils>,
       &FabriquerVerification<verification_cours::TVerificateurNonPlaceDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurCoursSansRessource>,
       &FabriquerVerification<verification_cours::TVerificateurDepassementGrilleDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurChampsDeCoursFilsOuSimple>,
       &FabriquerVerification<verification_cours::TVerificateurModeRepartitionReelDeCours>,
       &FabriquerVerification<verification_cours::TVerificateurDureeDeCoursTropGrande>,
       &FabriquerVerification<verification_cours::TVerificateurFinDeCoursHorsGrille>,
       &FabriquerVerification<verification_cours::TVerificateurVerrouJauneSurCoursPlace>,
       &FabriquerVerification<TVerificateurDomaineFrequence>,
       &FabriquerVerification<TVerificateurSuperposition>,
       &FabriquerVerification<verification_cours::TVerificateurChoixSemaineNonVideDeCours>,
       &FabriquerVerification<
           verification_cours::TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCours);

TS_DECLARER_VERIFICATION_SEULE(TVerificateurCours, VerifierChoixSemaineNonVide,
                               verification_cours::TVerificateurChoixSemaineNonVideDeCours);

}  // namespace

}  // namespace tessaron
