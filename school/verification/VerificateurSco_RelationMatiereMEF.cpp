// The verifiers of the MEF subject plans and what hangs on them: the
// subject-per-MEF relations (mothers and daughters, durations, the forecast
// structures and services built from them), the mother-daughter links, the
// links to forecast services and structures, and the reference-only MEF
// and class-MEF tables.
#include <vector>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMEF.h"
#include "school/interfaces/structure/ServiceSco_RelationRelationsMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/RelationsMatiereMEFPrev.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Keeps the MEF subject plans consistent with the mother-daughter links, forecast structures and
// forecast services that depend on them. A check supplies EstFaute and Texte, and
// TVerificationSimple turns them into a Tester; the relation checks add Reparer, tried once before
// the relation is deleted. EstFaute often leaves in fields what Texte and Reparer use, so for a
// given article it has to run before them. Most repairs go through the services rather than
// writing to the tables. The declarations at the end bind the checks to six tables, two of which
// have reference fields and no checks.
TS_RESOURCESTRING(RS_RMMFillesNonMere,
                  u"RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF numéro ");
TS_RESOURCESTRING(RS_RMMNiMereNiFille, u"RelationMatiereMEF ni mère ni fille numéro ");
TS_RESOURCESTRING(RS_RMMCorrectionMere,
                  u"Correction RelationMere pour la RelationMatiereMEF numéro ");
TS_RESOURCESTRING(RS_RMMDurees,
                  u"Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro ");
TS_RESOURCESTRING(RS_RMMCorrectionDurees, u"Correction Duree pour le RelationMatiereMEF numéro ");
TS_RESOURCESTRING(RS_RMMAvecStructures,
                  u"Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF pour la "
                  u"RelationMatiereMEF numéro ");
TS_RESOURCESTRING(RS_RMMSansStructures,
                  u"Incohérence, RelationMatiereMEF sans RelationsStructureMatiereMEF pour la "
                  u"RelationMatiereMEF numéro ");
TS_RESOURCESTRING(RS_RMMCorrectionAvecStructures,
                  u"Correction suppression RelationsStructureMatiereMEF pour la RelationMatiereMEF "
                  u"numéro ");
TS_RESOURCESTRING(RS_RMMCorrectionSansStructures,
                  u"Correction creation RelationsStructureMatiereMEF pour la RelationMatiereMEF "
                  u"numéro ");
TS_RESOURCESTRING(RS_RMMAvecServices,
                  u"Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF (et "
                  u"servicePrev) pour la RelationMatiereMEF numéro ");
TS_RESOURCESTRING(RS_RMMCorrectionServices,
                  u"Correction suppression ServicePrevisionnel et RelationsServiceMatiereMEF pour "
                  u"la RelationMatiereMEF numéro ");
TS_RESOURCESTRING(RS_RMMSuppression, u"Suppression de la RelationMatiereMEF numéro ");
TS_RESOURCESTRING(RS_RRMMere,
                  u"NumeroRelationMere incorrect pour la RelationRelationsMatiereMEF numéro ");
TS_RESOURCESTRING(RS_RRMSuppression, u"Suppression de la RelationRelationsMatiereMEF numéro ");
TS_RESOURCESTRING(RS_RRMCorrection,
                  u"Correction NumeroMatiereMere pour la RelationRelationsMatiereMEF ");
TS_RESOURCESTRING(RS_RRMElleMeme,
                  u"NumeroRelationMere = NumeroRelationFille pour la RelationRelationsMatiereMEF "
                  u"numéro ");
TS_RESOURCESTRING(RS_RSPMService,
                  u"ServicePrev incorrect (ne doit pas avoir de relations) pour la "
                  u"RelationServicePrevisionnelMatiereMef numéro ");
TS_RESOURCESTRING(RS_RSPMRelation,
                  u"RelationMatiereMEF incorrects pour la RelationServicePrevisionnelMatiereMef "
                  u"numéro ");
TS_RESOURCESTRING(RS_RSPMNonConforme,
                  u"RelationServicePrevisionnelMatiereMef non conforme au MEFs de la classePrev du "
                  u"ServicePrev numéro ");
TS_RESOURCESTRING(RS_RSMMInactive,
                  u"La RelationMatiereMEF n'est pas active pour la RelationStructureMatiereMEF "
                  u"numéro ");

namespace verif_relations_mef {

// The number is appended directly, so the messages used with it have to end with their own space.
UString AvecNumero(const TChaineRessource& ATexte, uint32_t ANumero) {
  return Charger(ATexte) + NumeroTexte(ANumero);
}

IPtr<IServiceRelationMatiereMEF> ServiceRelations(TBaseXi* ABase) {
  return ServiceRequis<IServiceRelationMatiereMEF>(ABase);
}

}  // namespace verif_relations_mef

// Decides whether a relation takes part in the forecast: it is active, has some establishment
// duration, belongs to a MEF with a level, and has no daughters. A missing relation or MEF gives
// false. The structure check below uses it to tell whether structure links are expected.
bool EstRelationMatiereMEFUtilisable(TBaseXiSco* ABase, uint32_t ARelation) {
  TypeRelationMatiereMEF r;
  TypeMEF m;
  if (!ABase->XiRelationMatiereMEF()->Lire(ARelation, r) || r.Desactivee) return false;
  // The three durations are judged by their sum. One hour in the reduced duration alone is enough,
  // while three zeros make the relation unusable.
  const TypeDuree d =
      r.DureeClasseEtablissement + r.DureeDedoubleeEtablissement + r.DureeReduiteEtablissement;
  if (!(TypeDuree() < d)) return false;
  // The order matters: m is filled by Lire, so its level may be read only after that call has
  // succeeded.
  if (!ABase->XiMEF()->Lire(r.NumeroMEF, m) || m.NumeroNiveau == 0) return false;
  // A mother with daughters leaves the forecast to them.
  return ABase->XiRelationRelationsMatiereMEF()->NombreFilles(ARelation) == 0;
}

namespace verif_relations_mef {

// The mother a relation that names none takes: its link's when both exist,
// else itself.
class TCorrecteurRelationMereDeRelationMatiereMEF : public TCorrecteurArticle {
 public:
  // Handles the NumeroRelationMere field in place of the standard corrections. A relation that is
  // its own mother is the normal form of a mother, so falling back on the relation's own number
  // gives a valid state.
  TS_CLASSE(TCorrecteurRelationMereDeRelationMatiereMEF, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
    try {
      TBaseXiSco* b = static_cast<TBaseXiSco*>(FBaseXi);
      TXiRelationRelationsMatiereMEF* l = b->XiRelationRelationsMatiereMEF();
      uint32_t LMere = ANumeroArticle;
      // A result of 0 means that no link has this relation as daughter. For relation 8 with a link
      // naming mother 5, the mother becomes 5 if relation 5 exists, and 8 otherwise.
      if (const uint32_t n = l->GetNumeroParFille(ANumeroArticle); n != 0) {
        const uint32_t m = l->Article(n).NumeroRelationMere;
        if (b->XiRelationMatiereMEF()->ArticleExiste(m)) LMere = m;
      }
      ServiceRelations(FBaseXi)->ModifierRelationMere(ANumeroArticle, LMere);
      AErreur = GenererErreurCorrection(Charger(RS_VerifModificationEffectuee), ANumeroArticle);
    } catch (const Exception&) {
      AErreur =
          GenererErreurCorrection(Charger(RS_VerifModificationArticleImpossible), ANumeroArticle);
    }
  }
};

// A check that reports Texte when EstFaute.
template <class TBase>
class TVerificationSimple : public TBase {
 public:
  // Calls EstFaute before Texte, an order the derived checks depend on, as several choose their
  // message while testing. An article that no longer exists counts as correct, which lets a new
  // test end quietly after a correction has removed it.
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!this->FXiObj->ArticleExiste(ANumeroArticle) || !EstFaute(ANumeroArticle)) return;
    AErreur = this->GenerationErreurStandard(Texte(ANumeroArticle), ANumeroArticle);
  }

 protected:
  // Shortens the access to the school database for the derived checks, which would otherwise need
  // this-> inside templates.
  TBaseXiSco* B() const { return this->FBaseSco; }
  // Runs only for an existing article. It may store findings for Texte and Reparer, so those
  // fields describe the article tested last.
  virtual bool EstFaute(uint32_t ANumeroArticle) = 0;
  virtual UString Texte(uint32_t ANumeroArticle) = 0;
};

using TSuppressionSimple = TVerificationSimple<TVerificationArticleScoCorrectionSuppression>;

// The first attempt repairs and tests again; a later one deletes the
// subject-per-MEF relation through its service.
class TVerificationRelationDeuxTemps : public TVerificationSimple<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificationRelationDeuxTemps, TVerificationArticleSco)
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Continuer is set before the repair so that the relation is tested again. If it still fails,
    // NbCorrections is above 1 and the relation is deleted instead, with the interruption ending
    // the attempts.
    if (AOptions.NbCorrections == 1) {
      AOptions.Continuer = true;
      Reparer(ANumeroArticle, AErreur);
      return;
    }
    AOptions.SetInterrompu(true);
    ServiceRelations(FBaseXi)->Supprimer(ANumeroArticle);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_RMMSuppression, ANumeroArticle));
  }

 protected:
  // Returns a copy, so a repair can go on reading the initial values while the service changes the
  // record.
  TypeRelationMatiereMEF Relation(uint32_t n) const {
    return FBaseSco->XiRelationMatiereMEF()->Article(n);
  }
  // Must fill AErreur with the report of what was done, as the caller cleared it and adds nothing
  // afterwards.
  virtual void Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) = 0;
};

// Allows two states: a mother that names itself, or a daughter that has a link and no daughters of
// its own. Relation 8 naming mother 5 passes when a link has 8 as daughter; it is reported without
// that link, or when 8 has daughters itself. The hierarchy is thus held to one level.
class TVerificateurParenteRelationMatiereMEF : public TVerificationRelationDeuxTemps {
 public:
  TS_CLASSE(TVerificateurParenteRelationMatiereMEF, TVerificationRelationDeuxTemps)

 protected:
  bool EstFaute(uint32_t n) override {
    if (Relation(n).NumeroRelationMere == n) return false;
    TXiRelationRelationsMatiereMEF* l = B()->XiRelationRelationsMatiereMEF();
    // The message is chosen here even when the result turns out to be no fault; Texte is then not
    // called.
    FTexte = l->NombreFilles(n) > 0 ? &RS_RMMFillesNonMere : &RS_RMMNiMereNiFille;
    return l->NombreFilles(n) > 0 || l->GetNumeroParFille(n) == 0;
  }
  UString Texte(uint32_t n) override { return AvecNumero(*FTexte, n); }
  void Reparer(uint32_t n, IPtr<IErreur>& AErreur) override {
    // The relation becomes its own mother, which satisfies the first line of EstFaute on the next
    // test. Its link as daughter has to go as well, since it would still attach the relation to
    // another mother.
    ServiceRelations(FBaseXi)->ModifierRelationMere(n, n);
    if (const uint32_t l = B()->XiRelationRelationsMatiereMEF()->GetNumeroParFille(n); l != 0)
      ServiceRequis<IServiceRelationRelationsMatiereMEF>(FBaseXi)->Supprimer(l);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_RMMCorrectionMere, n));
  }

 private:
  const TChaineRessource* FTexte = &RS_RMMNiMereNiFille;
};

// Durations from 0 included to 3 days (72 hours) excluded.
class TVerificateurDureesRelationMatiereMEF : public TVerificationRelationDeuxTemps {
 public:
  TS_CLASSE(TVerificateurDureesRelationMatiereMEF, TVerificationRelationDeuxTemps)

 protected:
  // The lower bound is accepted and the upper one is not: 0 and 71 hours pass, 72 hours and
  // negative values are suspect. The test uses nothing but the "less than" operator, hence the
  // negated second half.
  static bool Suspecte(TypeDuree d) { return d < TypeDuree() || !(d < TypeDuree(3)); }
  bool EstFaute(uint32_t n) override {
    const TypeRelationMatiereMEF r = Relation(n);
    // The same six durations have to appear here and in Reparer. One listed only here would still
    // fail after the repair, and the relation would then be deleted.
    for (TypeDuree d :
         {r.DureeMinimum, r.DureeMaximum, r.DureeDedoublee, r.DureeClasseEtablissement,
          r.DureeDedoubleeEtablissement, r.DureeReduiteEtablissement})
      if (Suspecte(d)) return true;
    return false;
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_RMMDurees, n); }
  void Reparer(uint32_t n, IPtr<IErreur>& AErreur) override {
    const TypeRelationMatiereMEF r = Relation(n);
    IPtr<IServiceRelationMatiereMEF> s = ServiceRelations(FBaseXi);
    // A default duration is zero, which lies inside the accepted range, so each field reset to it
    // passes the next test.
    const TypeDuree z;
    // Each duration is judged on its own and valid ones keep their value: a minimum of -1 hour and
    // a maximum of 80 hours become 0, while a class duration of 2 hours stays.
    if (Suspecte(r.DureeMinimum)) s->ModifierDureeMinimum(n, z);
    if (Suspecte(r.DureeMaximum)) s->ModifierDureeMaximum(n, z);
    if (Suspecte(r.DureeDedoublee)) s->ModifierDureeDedoublee(n, z);
    if (Suspecte(r.DureeClasseEtablissement)) s->ModifierDureeClasseEtablissement(n, z);
    if (Suspecte(r.DureeDedoubleeEtablissement)) s->ModifierDureeDedoubleeEtablissement(n, z);
    if (Suspecte(r.DureeReduiteEtablissement)) s->ModifierDureeReduiteEtablissement(n, z);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_RMMCorrectionDurees, n));
  }
};

// A usable relation has structure links, another none.
class TVerificateurCoherenceRelationStructureMatiereMEF : public TVerificationRelationDeuxTemps {
 public:
  TS_CLASSE(TVerificateurCoherenceRelationStructureMatiereMEF, TVerificationRelationDeuxTemps)

 protected:
  bool EstFaute(uint32_t n) override {
    FStructures = B()->XiRelationStructureMatiereMEF()->ListerStructures(n);
    FUtilisable = EstRelationMatiereMEFUtilisable(B(), n);
    // The two flags being equal is the fault. Usable with an empty list means structures are
    // missing; not usable with a filled list means there are some to remove. The other two
    // combinations are consistent.
    return FUtilisable == FStructures.empty();
  }
  UString Texte(uint32_t n) override {
    return AvecNumero(FUtilisable ? RS_RMMSansStructures : RS_RMMAvecStructures, n);
  }
  void Reparer(uint32_t n, IPtr<IErreur>& AErreur) override {
    // Relies on FUtilisable and FStructures from the test of the same relation. An unusable
    // relation has its structures detached, and the option asks for the rest to go on after an
    // error.
    if (!FUtilisable) {
      ServiceRequis<IServiceRelationStructureMatiereMEF>(FBaseXi)->DetacherStructuresTableau(
          FStructures, OOT_ContinuerSiErreur);
      AErreur = Nouveau<TErreur>(AvecNumero(RS_RMMCorrectionAvecStructures, n));
      return;
    }
    // The three kinds asked for are the class, split and reduced ones, matching the three
    // durations that make a relation usable.
    ServiceRelations(FBaseXi)->CreerSiNecessaireStructurePRVPourDureesDuGenre(
        n, TypeGenresDureePrev{gdpClasse, gdpDedoublee, gdpReduite});
    AErreur = Nouveau<TErreur>(AvecNumero(RS_RMMCorrectionSansStructures, n));
  }

 private:
  std::vector<uint32_t> FStructures;
  bool FUtilisable = false;
};

// Services hang only on an active relation without daughters.
class TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF
    : public TVerificationRelationDeuxTemps {
 public:
  // Looser than the structure check: a relation with zero durations may keep its services as long
  // as it is active and has no daughters. The absence of services is not a fault here either.
  TS_CLASSE(TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF,
            TVerificationRelationDeuxTemps)

 protected:
  bool EstFaute(uint32_t n) override {
    FServicesPrev = B()->XiRelationServicePrevisionnelMatiereMEF()->ListerServices(n);
    // Without services the relation's state does not matter, so neither the record nor the
    // daughters are read.
    if (FServicesPrev.empty()) return false;
    return Relation(n).Desactivee || B()->XiRelationRelationsMatiereMEF()->NombreFilles(n) > 0;
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_RMMAvecServices, n); }
  void Reparer(uint32_t n, IPtr<IErreur>& AErreur) override {
    // Removes the forecast services themselves and not just their links to the relation. The list
    // is the one gathered by EstFaute.
    ServiceRequis<IServiceServicePrevisionnel>(FBaseXi)->SupprimerTableau(FServicesPrev,
                                                                          OOT_ContinuerSiErreur);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_RMMCorrectionServices, n));
  }

 private:
  std::vector<uint32_t> FServicesPrev;
};

// --- Mother-daughter links.

class TVerificationLien : public TVerificationSimple<TVerificationArticleScoCorrectionSuppression> {
 public:
  // Replaces the deletion step for the checks on links, so that a link is removed through its own
  // service and the report gives its number.
  TS_CLASSE(TVerificationLien, TVerificationArticleScoCorrectionSuppression)
  UString SupprimerArticle(uint32_t ANumeroArticle) override {
    ServiceRequis<IServiceRelationRelationsMatiereMEF>(FBaseXi)->Supprimer(ANumeroArticle);
    return AvecNumero(RS_RRMSuppression, ANumeroArticle);
  }

 protected:
  // Returned by value on purpose: the mother's correction below goes on using the link's two
  // numbers after the link has been deleted.
  TypeRelationRelationsMatiereMEF Lien(uint32_t n) const {
    return FBaseSco->XiRelationRelationsMatiereMEF()->Article(n);
  }
};

// A link must name an existing mother, the same one as its daughter's record. A missing mother can
// often be found again from the daughter, so the first attempt rebuilds the link. When the mother
// exists but differs from the daughter's, or on a later attempt, the inherited correction applies.
class TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique : public TVerificationLien {
 public:
  TS_CLASSE(TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique, TVerificationLien)
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    const TypeRelationRelationsMatiereMEF l = Lien(ANumeroArticle);
    TXiRelationMatiereMEF* t = B()->XiRelationMatiereMEF();
    if (t->ArticleExiste(l.NumeroRelationMere) || AOptions.NbCorrections > 1) {
      TVerificationLien::Corriger(ANumeroArticle, AOptions, AErreur);
      return;
    }
    IPtr<IServiceRelationRelationsMatiereMEF> s =
        ServiceRequis<IServiceRelationRelationsMatiereMEF>(FBaseXi);
    // The link is deleted before its replacement is created, so the daughter does not have two
    // links at once.
    s->Supprimer(ANumeroArticle);
    TypeRelationMatiereMEF f;
    // The replacement needs a daughter that can be read, whose mother exists and is not the
    // daughter itself. If link 3 names missing mother 99 and daughter 8, and relation 8 names
    // mother 5, link 3 gives way to a link from 5 to 8. If one condition fails, the link is just
    // removed.
    if (t->Lire(l.NumeroRelationFille, f) && t->ArticleExiste(f.NumeroRelationMere) &&
        f.NumeroRelationMere != l.NumeroRelationFille) {
      uint32_t LCree = 0;
      s->Creer(f.NumeroRelationMere, l.NumeroRelationFille, LCree);
    }
    AErreur = Nouveau<TErreur>(AvecNumero(RS_RRMCorrection, ANumeroArticle));
    AOptions.Continuer = true;
  }

 protected:
  bool EstFaute(uint32_t n) override {
    const TypeRelationRelationsMatiereMEF l = Lien(n);
    TypeRelationMatiereMEF f;
    // Tested before the daughter is read, so a missing mother is a fault whatever the daughter's
    // state. A missing daughter is no fault here, as the declaration covers that field.
    if (!B()->XiRelationMatiereMEF()->ArticleExiste(l.NumeroRelationMere)) return true;
    return B()->XiRelationMatiereMEF()->Lire(l.NumeroRelationFille, f) &&
           f.NumeroRelationMere != l.NumeroRelationMere;
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_RRMMere, n); }
};

class TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF : public TVerificationLien {
 public:
  TS_CLASSE(TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF, TVerificationLien)

 protected:
  bool EstFaute(uint32_t n) override {
    const TypeRelationRelationsMatiereMEF l = Lien(n);
    // A mother names itself in its own record and has no link for it, so a link joining a relation
    // to itself has no meaning.
    return l.NumeroRelationMere == l.NumeroRelationFille;
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_RRMElleMeme, n); }
};

// --- Links to forecast services and structures.

class TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF
    : public TSuppressionSimple {
 public:
  TS_CLASSE(TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF,
            TVerificationArticleScoCorrectionSuppression)

 protected:
  bool EstFaute(uint32_t n) override {
    const uint32_t s = B()->XiRelationServicePrevisionnelMatiereMEF()->Article(n).NumeroServicePrev;
    // The service must be a root in the forecast services table; a link to a service that is not
    // one is reported.
    return !B()->XiServicePrevisionnel()->EstRacine(s);
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_RSPMService, n); }
};

class TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF : public TSuppressionSimple {
 public:
  TS_CLASSE(TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF,
            TVerificationArticleScoCorrectionSuppression)

 protected:
  bool EstFaute(uint32_t n) override {
    TypeRelationMatiereMEF r;
    // A relation that cannot be read gives false here. Its absence is covered by the
    // NumeroRelationMatiereMEF entry of the declaration, which leaves this check with the
    // deactivated ones.
    return B()->XiRelationMatiereMEF()->Lire(
               B()->XiRelationServicePrevisionnelMatiereMEF()->Article(n).NumeroRelationMatiereMEF,
               r) &&
           r.Desactivee;
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_RSPMRelation, n); }
};

class TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme : public TSuppressionSimple {
 public:
  TS_CLASSE(TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme,
            TVerificationArticleScoCorrectionSuppression)

 protected:
  bool EstFaute(uint32_t n) override {
    const TypeRelationServicePrevisionnelMatiereMEF x =
        B()->XiRelationServicePrevisionnelMatiereMEF()->Article(n);
    TypeRelationMatiereMEF r;
    TypeServicePrevisionnel s;
    // Both ends are needed for the comparison. If either is missing the link passes, as each has
    // its own reference entry.
    if (!B()->XiRelationMatiereMEF()->Lire(x.NumeroRelationMatiereMEF, r) ||
        !B()->XiServicePrevisionnel()->Lire(x.NumeroServicePrev, s))
      return false;
    // Kept for Texte, whose message names the service and not the link, and which therefore
    // ignores its argument.
    FService = x.NumeroServicePrev;
    // A result of 0 means the forecast class has no relation to that MEF. If the service's class
    // is attached to MEF 2 alone and the subject relation belongs to MEF 3, the link is reported.
    return B()->XiRelationClassePrevMEF()->ChercherRelation(s.NumeroClassePrev, r.NumeroMEF) == 0;
  }
  UString Texte(uint32_t) override { return AvecNumero(RS_RSPMNonConforme, FService); }

 private:
  uint32_t FService = 0;
};

class TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF
    : public TSuppressionSimple {
 public:
  TS_CLASSE(TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF,
            TVerificationArticleScoCorrectionSuppression)

 protected:
  bool EstFaute(uint32_t n) override {
    TypeRelationMatiereMEF r;
    // Looks at deactivation alone. A relation that is active but unusable for another reason is
    // left to the structure check on the relation itself.
    return B()->XiRelationMatiereMEF()->Lire(
               B()->XiRelationStructureMatiereMEF()->Article(n).NumeroRelationMatiereMEF, r) &&
           r.Desactivee;
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_RSMMInactive, n); }
};

// --- Declarations.

IPtr<ICorrecteurArticle> CorrecteurRelationMere(const UString& AChamp) {
  // The field name is handed to the constructor inherited from TCorrecteurArticle.
  return Nouveau<TCorrecteurRelationMereDeRelationMatiereMEF>(AChamp);
}

// A short name for the factory of each check, which keeps the lists below readable.
template <class T>
constexpr TFabriqueVerification F = &FabriquerVerification<T>;

// NumeroRelationMere gets its own corrector because its right value depends on the relation and
// its link; the other references use the standard deletion or modification.
const TDeclarationVerificateur& VerificateurRelationMatiereMEF() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationMatiereMEF",
      u"TXiRelationMatiereMEF",
      {CorrecteurPropre(u"NumeroRelationMere", &CorrecteurRelationMere),
       Suppression(u"NumeroMatiere"), Suppression(u"NumeroMEF"),
       Modification(u"NumeroPonderation", &PonderationReservee), Modification(u"NumeroDiscipline")},
      {F<TVerificateurParenteRelationMatiereMEF>, F<TVerificateurDureesRelationMatiereMEF>,
       F<TVerificateurCoherenceRelationStructureMatiereMEF>,
       F<TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationMatiereMEF);

// The mother is deliberately not among the reference fields: a missing one is handled by the
// specific check, which may rebuild the link where a plain deletion would lose it.
const TDeclarationVerificateur& VerificateurRelationRelationsMatiereMEF() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationRelationsMatiereMEF",
      u"TXiRelationRelationsMatiereMEF",
      {Suppression(u"NumeroRelationFille")},
      {F<TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique>,
       F<TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationRelationsMatiereMEF);

// Both references lead to deletion when broken, as a link with one end has no use. The checks then
// judge links whose ends exist.
const TDeclarationVerificateur& VerificateurRelationServicePrevisionnelMatiereMEF() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationServicePrevisionnelMatiereMEF",
      u"TXiRelationServicePrevisionnelMatiereMEF",
      {Suppression(u"NumeroServicePrev"), Suppression(u"NumeroRelationMatiereMEF")},
      {F<TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF>,
       F<TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF>,
       F<TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationServicePrevisionnelMatiereMEF);

const TDeclarationVerificateur& VerificateurRelationStructureMatiereMEF() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationStructureMatiereMEF",
      u"TXiRelationStructureMatiereMEF",
      {Suppression(u"NumeroStructure"), Suppression(u"NumeroRelationMatiereMEF")},
      {F<TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationStructureMatiereMEF);

// The empty last list means that a MEF is verified through its two reference fields and nothing
// else.
const TDeclarationVerificateur& VerificateurMEF() {
  static const TDeclarationVerificateur d{
      u"TVerificateurMEF",
      u"TXiMEF",
      {Modification(u"NumeroNiveau"), Modification(u"NumeroMEFGEP")},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurMEF);

// Here too there are no checks, but both fields call for deletion rather than modification, since
// this table only joins a class to a MEF.
const TDeclarationVerificateur& VerificateurRelationClasseMEF() {
  static const TDeclarationVerificateur d{u"TVerificateurRelationClasseMEF",
                                          u"TXiRelationClasseMEF",
                                          {Suppression(u"NumeroClasse"), Suppression(u"NumeroMEF")},
                                          {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationClasseMEF);

// Makes this check callable on its own under the given name, in addition to its place in the
// relation verifier; the next registration does the same for the structure check.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurRelationMatiereMEF,
                               VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013,
                               TVerificateurCoherenceRelationServicePrevisionnelMatiereMEF);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurRelationMatiereMEF,
                               VerifierCoherenceRelationStructureMatiereMEF,
                               TVerificateurCoherenceRelationStructureMatiereMEF);

}  // namespace verif_relations_mef

}  // namespace tessaron
