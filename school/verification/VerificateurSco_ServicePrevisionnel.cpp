// The verifier of the forecast services: father and son trees, their
// counts, regroupements, alignments, forecast courses, durations and class
// structures. Nearly every repair goes through the forecast services' own
// operations and is tried once: a second attempt deletes the service.
#include <algorithm>
#include <map>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicesPrevisionnels.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// The texts ending in "numéro " are completed by AvecNumero, which appends the article number
// straight after them; the final space has to stay, or the number runs into the word.
TS_RESOURCESTRING(RS_SPNombreDeFils,
                  u"Nombre de fils incohérent pour le ServicePrevisionnel numéro ");
// The number printed after this text is the regroupement's, since Tester passes ANumeroArticle;
// the sons that are not fathers are not named in the message.
TS_RESOURCESTRING(RS_SPRegroupement, u"Un descendant du regroupement n'est pas père numéro ");
TS_RESOURCESTRING(RS_SPCorrectionRegroupement, u"Correction descendants du regroupement numéro ");
TS_RESOURCESTRING(RS_SPSansAlignement,
                  u"Incohérence, pas d'alignement du ServicePrevisionnel numéro ");
TS_RESOURCESTRING(RS_SPCorrectionAlignement,
                  u"Correction ajout alignement pour le ServicePrevisionnel numéro ");
TS_RESOURCESTRING(RS_SPPere, u"Incohérence du ServicePrevisionnel père numéro ");
TS_RESOURCESTRING(RS_SPCorrectionPere, u"Correction pour le ServicePrevisionnel père numéro ");
TS_RESOURCESTRING(RS_SPSansCours,
                  u"Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel numéro ");
TS_RESOURCESTRING(RS_SPCorrectionCours,
                  u"Correction ajout CoursPrevisionnel pour le ServicePrevisionnel numéro ");
// Loaded with Charger alone, so the text carries no number; the article number reaches the error
// through the second argument of GenerationErreurStandard.
TS_RESOURCESTRING(RS_SPNumeroServicePere, u"NumeroServicePere incorrect");
TS_RESOURCESTRING(RS_SPCorrectionNumeroPere,
                  u"Correction NumeroServicePere du ServicePrevisionnel père numéro ");
TS_RESOURCESTRING(RS_SPCorrectionNumeroFils,
                  u"Correction NumeroServicePere du ServicePrevisionnel fils numéro ");
// Reports a repair that changed nothing: the son has no link to a father, or the linked father is
// not in the table.
TS_RESOURCESTRING(RS_SPCorrectionNumeroFilsImpossible,
                  u"Correction impossible NumeroServicePere du ServicePrevisionnel fils numéro ");
TS_RESOURCESTRING(RS_SPSansRelationMEF, u"Pas de RelationsServiceMatiereMEF numéro ");
TS_RESOURCESTRING(RS_SPDureesNegatives, u"Des durées sont négatives  : numéro ");
TS_RESOURCESTRING(RS_SPCorrectionNegativeImpossible,
                  u"Correction impossible sur durée négative du ServicePrevisionnel numéro ");
TS_RESOURCESTRING(RS_SPCorrectionNegatives,
                  u"Correction des durée négatives  du ServicePrevisionnel numéro ");
TS_RESOURCESTRING(RS_SPGenresDurees,
                  u"Durées de genre différents pour servicePrevisionnel Fils numéro ");
TS_RESOURCESTRING(RS_SPCorrectionDureeFils,
                  u"Correction Durée du ServicePrevisionnel fils numéro ");
TS_RESOURCESTRING(RS_SPTropDeStructures,
                  u"Trop de structures prev pour service previsionnel numéro ");
TS_RESOURCESTRING(RS_SPCorrectionStructures,
                  u"Correction StructurePrev du ServicePrevisionnel numéro ");
TS_RESOURCESTRING(RS_SPSuppression, u"Suppression du ServicePrevisionnel numéro ");

namespace verif_services_prev {

UString AvecNumero(const TChaineRessource& ATexte, uint32_t ANumero) {
  return Charger(ATexte) + NumeroTexte(ANumero);
}

IPtr<IServiceServicePrevisionnel> Services(TBaseXi* ABase) {
  return ServiceRequis<IServiceServicePrevisionnel>(ABase);
}

// A check of the table's services, read by number.
class TVerificationServicePrev : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationServicePrev, TVerificationArticleSco)

 protected:
  TXiServicePrevisionnel* Table() const { return FBaseSco->XiServicePrevisionnel(); }
  // Returns false when the service cannot be read. The Tester methods built on it then return
  // without an error, so a service that is gone is not reported as incoherent. The repairs use
  // LireExistant instead, where the service is expected to be there.
  bool Lire(uint32_t ANumero, TypeServicePrevisionnel& AService) const {
    return Table()->Lire(ANumero, AService);
  }
  // Puts the number in twice: at the end of the text for the reader, and as the article of the
  // standard error.
  void Signaler(const TChaineRessource& ATexte, uint32_t ANumero, IPtr<IErreur>& AErreur) {
    AErreur = GenerationErreurStandard(AvecNumero(ATexte, ANumero), ANumero);
  }
};

// The first attempt repairs (Reparer) and tests again; a later one deletes
// the service through its service.
class TVerificationServicePrevDeuxTemps : public TVerificationServicePrev {
 public:
  // A derived class supplies Tester and Reparer, and Corriger chooses between repair and deletion
  // from AOptions.NbCorrections alone. Any check placed under this class therefore accepts that a
  // service its repair does not cure ends up deleted. A check that must not delete needs another
  // base.
  TS_CLASSE(TVerificationServicePrevDeuxTemps, TVerificationServicePrev)
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (AOptions.NbCorrections == 1) {
      // Set before Reparer runs so that an override can take it back: the repair of
      // NumeroServicePere puts it to false for a son without a usable father. Set after the call,
      // it would overwrite that choice.
      AOptions.Continuer = true;
      Reparer(ANumeroArticle, AOptions, AErreur);
      return;
    }
    // Reached when NbCorrections is anything but 1. The interruption is set before the deletion,
    // because the article under verification no longer exists once Supprimer has done its work.
    AOptions.SetInterrompu(true);
    Services(FBaseXi)->Supprimer(ANumeroArticle);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPSuppression, ANumeroArticle));
  }

 protected:
  // Corriger has cleared AErreur before this call and adds no message of its own afterwards, so an
  // override has to leave one on each of its paths, including those where it gives up. The
  // overrides here do so even when nothing was changed.
  virtual void Reparer(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                       IPtr<IErreur>& AErreur) = 0;
};

// NombreDeFils is the number of son links of the service.
class TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel
    : public TVerificationArticleScoCorrectionModification {
 public:
  // Unlike the two-attempt checks, this one goes through no forecast service and has no deletion
  // step: Tester counts, and CorrigerArticle writes the count into the record it is handed.
  TS_CLASSE(TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeServicePrevisionnel s;
    if (!FBaseSco->XiServicePrevisionnel()->Lire(ANumeroArticle, s)) return;
    // The count is kept in a member because CorrigerArticle receives a record and no article
    // number. Tester must have run last on the same service, otherwise another service's count is
    // written. With 3 links and a NombreDeFils of 2, FNombreRelation is 3, the error is raised,
    // and the correction stores 3.
    FNombreRelation = uint32_t(
        FBaseSco->XiRelationServicesPrevisionnels()->EnsembleFils(ANumeroArticle, false).Count());
    if (FNombreRelation == s.NombreDeFils) return;
    AErreur =
        GenerationErreurStandard(AvecNumero(RS_SPNombreDeFils, ANumeroArticle), ANumeroArticle);
  }
  void CorrigerArticle(void* AArticle) override {
    // The cast is unchecked: AArticle has to be a TypeServicePrevisionnel, which holds as long as
    // the class is declared for that table only.
    static_cast<TypeServicePrevisionnel*>(AArticle)->NombreDeFils = FNombreRelation;
  }

 private:
  uint32_t FNombreRelation = 0;
};

// Every son of a regroupement is a father: a son that is not is made
// again as a father under the regroupement.
class TVerificateurRegroupementServicePrevisionnel : public TVerificationServicePrevDeuxTemps {
 public:
  TS_CLASSE(TVerificateurRegroupementServicePrevisionnel, TVerificationServicePrevDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeServicePrevisionnel s;
    // Services that are not a regroupement pass here, whatever their sons are.
    if (!Lire(ANumeroArticle, s) || !s.EstRegroupement) return;
    if (!FilsNonPeres(ANumeroArticle).empty()) Signaler(RS_SPRegroupement, ANumeroArticle, AErreur);
  }

 protected:
  void Reparer(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
               IPtr<IErreur>& AErreur) override {
    IPtr<IServiceServicePrevisionnel> LServices = Services(FBaseXi);
    IPtr<IServiceRelationServicesPrevisionnels> LLiens =
        ServiceRequis<IServiceRelationServicesPrevisionnels>(FBaseXi);
    // The sons are listed before the table changes.
    for (uint32_t f : FilsNonPeres(ANumeroArticle)) {
      TypeServicePrevisionnel LCopie;
      // The copy is taken before Supprimer, as it is the model from which the replacement is
      // created; once the son is deleted there is nothing left to read.
      Table()->LireExistant(f, LCopie);
      LServices->Supprimer(f);
      // The copy still bears the number of the deleted son. It is cleared so that the model names
      // no existing service; the number to use from here on is the one returned in LNouveau.
      LCopie.Ident = 0;
      LCopie.EstPere = true;
      uint32_t LNouveau = 0;
      LServices->CreerSurModele(LCopie, LNouveau);
      uint32_t LLien = 0;
      // The new father is tied to the regroupement by an explicit link. Without it EnsembleFils
      // would not list the replacement, and the regroupement would lose a descendant.
      LLiens->Creer(ANumeroArticle, LNouveau, LLien);
      TypeServicePrevisionnel LCree;
      // The created service is read back from the table instead of relying on LCopie, so the
      // decision to give it sons rests on what was really stored.
      if (Lire(LNouveau, LCree) && TXiServicePrevisionnel::EstPereActifAvecDureeEnreg(LCree))
        LServices->CreerFilsDePere(LNouveau, false);
      // The regroupement is read again for each replaced son, so that the record written back
      // contains what the operations above may have changed in it. A copy taken before the loop
      // would put old values back.
      TypeServicePrevisionnel LRegroupement;
      Table()->LireExistant(ANumeroArticle, LRegroupement);
      // Counts the link just created for LNouveau. NombreDeFils has to agree with the number of
      // son links, which TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel compares.
      ++LRegroupement.NombreDeFils;
      LServices->ModifierSurModele(ANumeroArticle, LRegroupement);
    }
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPCorrectionRegroupement, ANumeroArticle));
  }

 private:
  // Used by Tester to detect and by Reparer to list, so both apply the same rule. A link from the
  // regroupement to itself is left out, otherwise the repair could delete the regroupement; links
  // whose son cannot be read are passed over as well.
  std::vector<uint32_t> FilsNonPeres(uint32_t ARegroupement) {
    std::vector<uint32_t> r;
    for (uint32_t f :
         FBaseSco->XiRelationServicesPrevisionnels()->EnsembleFils(ARegroupement, false)) {
      TypeServicePrevisionnel s;
      if (f != ARegroupement && Lire(f, s) && !s.EstPere) r.push_back(f);
    }
    return r;
  }
};

// An active service with a duration belongs to an alignment.
class TVerificateurCoherenceAlignementDuServicePrevisionnel
    : public TVerificationServicePrevDeuxTemps {
 public:
  // Tester does not look at EstPere, so whether a father can be reported here depends on
  // EstActifAvecDuree alone. The converse rule, that a father has no alignment, is kept by the
  // next class.
  TS_CLASSE(TVerificateurCoherenceAlignementDuServicePrevisionnel,
            TVerificationServicePrevDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeServicePrevisionnel s;
    // Any number other than 0 is accepted; whether it names an existing alignment is not looked at
    // here. NumeroAlignementMatiere has its own entry among the field correctors of the
    // declaration.
    if (!Lire(ANumeroArticle, s) || s.NumeroAlignementMatiere != 0 ||
        !TXiServicePrevisionnel::EstActifAvecDuree(s))
      return;
    Signaler(RS_SPSansAlignement, ANumeroArticle, AErreur);
  }

 protected:
  void Reparer(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
               IPtr<IErreur>& AErreur) override {
    Services(FBaseXi)->CreerAlignement(ANumeroArticle);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPCorrectionAlignement, ANumeroArticle));
  }
};

// A father has neither alignment nor forecast course.
class TVerificateurCoherencetDuServicePrevisionnelPere : public TVerificationServicePrevDeuxTemps {
 public:
  TS_CLASSE(TVerificateurCoherencetDuServicePrevisionnelPere, TVerificationServicePrevDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeServicePrevisionnel s;
    if (!Lire(ANumeroArticle, s) || !s.EstPere) return;
    // Both conditions must hold for a father to pass: one remaining forecast course is enough to
    // report it, even when the alignment number is 0.
    if (s.NumeroAlignementMatiere == 0 && CoursDuService(ANumeroArticle).empty()) return;
    Signaler(RS_SPPere, ANumeroArticle, AErreur);
  }

 protected:
  void Reparer(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
               IPtr<IErreur>& AErreur) override {
    IPtr<IServiceServicePrevisionnel> LServices = Services(FBaseXi);
    TypeServicePrevisionnel s;
    Table()->LireExistant(ANumeroArticle, s);
    // The service is detached before the alignment is deleted, and the alignment is handled before
    // the courses. When the number is already 0 both calls are skipped, and a father reported only
    // for its courses keeps its other data untouched.
    if (s.NumeroAlignementMatiere != 0) {
      LServices->DetacherDAlignement(ANumeroArticle, false);
      LServices->SupprimerAlignement(ANumeroArticle);
    }
    // The list is copied first, since deleting courses changes what ListerParService would return.
    const std::vector<uint32_t> LCours = CoursDuService(ANumeroArticle);
    if (!LCours.empty()) {
      IPtr<IServiceCoursPrevisionnel> LServiceCours =
          ServiceRequis<IServiceCoursPrevisionnel>(FBaseXi);
      // Existence is checked just before each deletion, as removing one course may have taken
      // another of the list with it.
      for (uint32_t c : LCours)
        if (FBaseSco->XiCoursPrevisionnel()->ArticleExiste(c)) LServiceCours->Supprimer(c);
    }
    // Read again because the calls above may have modified the service; the tests on NombreDeFils
    // and duration must see the present record, not the one read at the start.
    Table()->LireExistant(ANumeroArticle, s);
    // Sons are created only for a father that has none, so a father with NombreDeFils at 2 keeps
    // its two sons and gets no second set.
    if (s.NombreDeFils == 0 && TXiServicePrevisionnel::EstPereActifAvecDureeEnreg(s))
      LServices->CreerFilsDePere(ANumeroArticle, false);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPCorrectionPere, ANumeroArticle));
  }

 private:
  std::vector<uint32_t> CoursDuService(uint32_t AService) {
    return FBaseSco->XiCoursPrevisionnel()->ListerParService(AService);
  }
};

// A service with a duration has its forecast course.
class TVerificateurCoursPrevisionnelDuServicePrevisionnel
    : public TVerificationServicePrevDeuxTemps {
 public:
  TS_CLASSE(TVerificateurCoursPrevisionnelDuServicePrevisionnel, TVerificationServicePrevDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeServicePrevisionnel s;
    if (!Lire(ANumeroArticle, s) || !TXiServicePrevisionnel::AUneDuree(s)) return;
    // A result of 0 means that no course was found. One course is enough: the number of courses is
    // not compared with anything.
    if (FBaseSco->RequetesPrevisionnels()->GetCoursPrevisionnelDeService(ANumeroArticle) != 0)
      return;
    Signaler(RS_SPSansCours, ANumeroArticle, AErreur);
  }

 protected:
  void Reparer(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
               IPtr<IErreur>& AErreur) override {
    // Receives the number of the created course, which the operation returns and nothing here
    // reads.
    uint32_t LCree = 0;
    ServiceRequis<IServiceCoursPrevisionnel>(FBaseXi)->CreerPourService(ANumeroArticle, 0, LCree);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPCorrectionCours, ANumeroArticle));
  }
};

// NumeroServicePere names an existing service: a father itself, a son the
// father of its link.
class TVerificateurNumeroServicePereServicePrevisionnel : public TVerificationServicePrevDeuxTemps {
 public:
  TS_CLASSE(TVerificateurNumeroServicePereServicePrevisionnel, TVerificationServicePrevDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeServicePrevisionnel s;
    // Only the existence of the named service is tested. The rule saying which service it should
    // be, the service itself or the father of its link, comes into play in Reparer.
    if (!Lire(ANumeroArticle, s) || Table()->ArticleExiste(s.NumeroServicePere)) return;
    AErreur = GenerationErreurStandard(Charger(RS_SPNumeroServicePere), ANumeroArticle);
  }

 protected:
  void Reparer(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
               IPtr<IErreur>& AErreur) override {
    TypeServicePrevisionnel s;
    Table()->LireExistant(ANumeroArticle, s);
    // A father is its own reference: service 40, if it is a father, gets NumeroServicePere 40.
    // This needs no link, so the repair cannot fail for want of one.
    if (s.EstPere) {
      s.NumeroServicePere = ANumeroArticle;
      Services(FBaseXi)->ModifierSurModele(ANumeroArticle, s);
      AErreur = Nouveau<TErreur>(AvecNumero(RS_SPCorrectionNumeroPere, ANumeroArticle));
      return;
    }
    // The link table is the source for a son. With a link from father 12 to son 57, the son 57
    // gets NumeroServicePere 12. A father found through the link is still checked for existence,
    // otherwise one dangling number would replace another.
    const uint32_t LPere = FBaseSco->XiRelationServicesPrevisionnels()->GetPere(ANumeroArticle);
    if (LPere == 0 || !Table()->ArticleExiste(LPere)) {
      // Left as it is; the next pass tests it afresh.
      AOptions.Continuer = false;
      AErreur = Nouveau<TErreur>(AvecNumero(RS_SPCorrectionNumeroFilsImpossible, ANumeroArticle));
      return;
    }
    s.NumeroServicePere = LPere;
    Services(FBaseXi)->ModifierSurModele(ANumeroArticle, s);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPCorrectionNumeroFils, ANumeroArticle));
  }
};

// A service that heads its tree was made from at least one subject-per-MEF
// relation.
class TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel
    : public TVerificationServicePrev {
 public:
  // Derived from TVerificationServicePrev directly, so there is no repair attempt: the relations
  // tell which subjects the service was made from, and nothing here could rebuild them. The first
  // correction deletes the service.
  TS_CLASSE(TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel,
            TVerificationServicePrev)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Sons leave at this point without an error; the relations are required at the head of the
    // tree alone.
    if (!Table()->EstRacine(ANumeroArticle)) return;
    if (!FBaseSco->XiRelationServicePrevisionnelMatiereMEF()
             ->ListerParService(ANumeroArticle)
             .empty())
      return;
    Signaler(RS_SPSansRelationMEF, ANumeroArticle, AErreur);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // Set ahead of the deletion for the same reason as in the two-attempt Corriger: no later step
    // should go on with a service that is gone.
    AOptions.SetInterrompu(true);
    Services(FBaseXi)->Supprimer(ANumeroArticle);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPSuppression, ANumeroArticle));
  }
};

// No duration below zero: the negative ones set to zero, unless no duration
// would be left.
class TVerificateurDureePositiveServicePrevisionnel : public TVerificationServicePrevDeuxTemps {
 public:
  TS_CLASSE(TVerificateurDureePositiveServicePrevisionnel, TVerificationServicePrevDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeServicePrevisionnel s;
    if (!Lire(ANumeroArticle, s)) return;
    // TypeDuree() serves as zero. The test is strict, so a duration of exactly zero passes; one
    // negative kind among the three is enough to report the service.
    if (!(s.DureeClasse < TypeDuree()) && !(s.DureeReduite < TypeDuree()) &&
        !(s.DureeDedoublee < TypeDuree()))
      return;
    Signaler(RS_SPDureesNegatives, ANumeroArticle, AErreur);
  }

 protected:
  void Reparer(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
               IPtr<IErreur>& AErreur) override {
    TypeServicePrevisionnel s;
    Table()->LireExistant(ANumeroArticle, s);
    const TypeDuree z;
    // Gives up when none of the three is above zero, since clearing the negatives would leave a
    // service without duration. With -1 h, 0 and 0 nothing is written and the message says so;
    // Continuer stays true, so the service is tested again and a further correction deletes it.
    if (!(z < s.DureeClasse) && !(z < s.DureeReduite) && !(z < s.DureeDedoublee)) {
      AErreur = Nouveau<TErreur>(AvecNumero(RS_SPCorrectionNegativeImpossible, ANumeroArticle));
      return;
    }
    // The pointers reach the fields of s itself, so the loop edits the record that is written back
    // just after. With 2 h of class, -1 h reduced and 0 split, the result is 2 h, 0 and 0.
    // Iterating over values would change copies.
    for (TypeDuree* d : {&s.DureeClasse, &s.DureeReduite, &s.DureeDedoublee})
      if (*d < z) *d = z;
    Services(FBaseXi)->ModifierSurModele(ANumeroArticle, s);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPCorrectionNegatives, ANumeroArticle));
  }
};

// A son carries one kind of duration: class, else reduced, else split.
class TVerificateurCoherenceDureeServicePrevisionnelFils
    : public TVerificationServicePrevDeuxTemps {
 public:
  TS_CLASSE(TVerificateurCoherenceDureeServicePrevisionnelFils, TVerificationServicePrevDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeServicePrevisionnel s;
    // Fathers are exempt and may combine several kinds. A son whose total is zero or below is left
    // out too, so a missing duration is not reported as a mixture.
    if (!Lire(ANumeroArticle, s) || s.EstPere ||
        !(TypeDuree() < TXiServicePrevisionnel::DureeTotaleEnreg(s)))
      return;
    // Counts the kinds above zero. A son with 1 h of class and 1 h split gives 2 and is reported;
    // one with 1 h split alone gives 1 and passes.
    int LGenres = 0;
    for (TypeDuree d : {s.DureeClasse, s.DureeDedoublee, s.DureeReduite})
      if (TypeDuree() < d) ++LGenres;
    if (LGenres != 1) Signaler(RS_SPGenresDurees, ANumeroArticle, AErreur);
  }

 protected:
  void Reparer(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
               IPtr<IErreur>& AErreur) override {
    TypeServicePrevisionnel s;
    Table()->LireExistant(ANumeroArticle, s);
    const TypeDuree z;
    IPtr<IServiceServicePrevisionnel> LServices = Services(FBaseXi);
    // The first positive kind in this order is kept with its own value and the others are passed
    // as zero; their hours are dropped, not added to it. From 2 h of class and 1 h split, the call
    // carries 2 h, zero, zero. Mind the argument order: class, split, reduced.
    if (z < s.DureeClasse)
      LServices->ActualisationDuree(ANumeroArticle, s.DureeClasse, z, z);
    else if (z < s.DureeReduite)
      LServices->ActualisationDuree(ANumeroArticle, z, z, s.DureeReduite);
    else
      LServices->ActualisationDuree(ANumeroArticle, z, s.DureeDedoublee, z);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPCorrectionDureeFils, ANumeroArticle));
  }
};

// An active father has at most one class structure of each kind of
// duration: the highest-numbered one is kept.
class TVerificateurStructurePrevServicePrevisionnel : public TVerificationServicePrevDeuxTemps {
 public:
  TS_CLASSE(TVerificateurStructurePrevServicePrevisionnel, TVerificationServicePrevDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Cleared before the early return, so that structures found for the service tested previously
    // can never be deleted on behalf of this one.
    FStructuresASupprimer.clear();
    if (!Table()->EstPereActifAvecDuree(ANumeroArticle)) return;
    std::map<int, std::vector<uint32_t>> LParGenre;
    for (uint32_t b :
         FBaseSco->XiRelationStructureServiceClassePrev()->ListerStructures(ANumeroArticle)) {
      TypeStructureClassePrev x;
      // Links to a structure that cannot be read are skipped, so they neither count as a duplicate
      // nor become the one that is kept.
      if (FBaseSco->XiStructureClassePrev()->Lire(b, x)) LParGenre[int(x.GenreDuree)].push_back(b);
    }
    // Sorting puts the highest number last, and removing repeats keeps a structure linked twice
    // from being counted twice. The links 12, 7, 12, 9 of one kind become 7, 9, 12: 7 and 9 go to
    // the list and 12 stays. A list is never empty here, as its entry in the map is created by a
    // push_back, so end() - 1 is valid.
    for (auto& [g, l] : LParGenre) {
      std::sort(l.begin(), l.end());
      l.erase(std::unique(l.begin(), l.end()), l.end());
      FStructuresASupprimer.insert(FStructuresASupprimer.end(), l.begin(), l.end() - 1);
    }
    if (!FStructuresASupprimer.empty()) Signaler(RS_SPTropDeStructures, ANumeroArticle, AErreur);
  }

 protected:
  void Reparer(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
               IPtr<IErreur>& AErreur) override {
    IPtr<IServiceStructureClassePrev> LStructures =
        ServiceRequis<IServiceStructureClassePrev>(FBaseXi);
    // Works from the list left by the last Tester, which must have been run on the same service.
    // Existence is checked again because the list may have aged since then.
    for (uint32_t b : FStructuresASupprimer)
      if (FBaseSco->XiStructureClassePrev()->ArticleExiste(b)) LStructures->Supprimer(b);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPCorrectionStructures, ANumeroArticle));
  }

 private:
  std::vector<uint32_t> FStructuresASupprimer;
};

// The declaration is a local static, built at the first call and shared by the later ones, so the
// returned reference stays valid. A check class takes part in this verifier only if its factory is
// in the list below.
const TDeclarationVerificateur& VerificateurServicePrevisionnel() {
  static const TDeclarationVerificateur d{
      u"TVerificateurServicePrevisionnel",
      u"TXiServicePrevisionnel",
      {Modification(u"NumeroAlignementMatiere"), Modification(u"NumeroDiscipline"),
       Suppression(u"NumeroClassePrev"), Suppression(u"NumeroMatiere"),
       Modification(u"NumeroPonderation", &PonderationReservee)},
      {&FabriquerVerification<TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel>,
       &FabriquerVerification<TVerificateurRegroupementServicePrevisionnel>,
       &FabriquerVerification<TVerificateurCoherenceAlignementDuServicePrevisionnel>,
       &FabriquerVerification<TVerificateurCoherencetDuServicePrevisionnelPere>,
       &FabriquerVerification<TVerificateurCoursPrevisionnelDuServicePrevisionnel>,
       &FabriquerVerification<TVerificateurNumeroServicePereServicePrevisionnel>,
       &FabriquerVerification<
           TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel>,
       &FabriquerVerification<TVerificateurDureePositiveServicePrevisionnel>,
       &FabriquerVerification<TVerificateurCoherenceDureeServicePrevisionnelFils>,
       &FabriquerVerification<TVerificateurStructurePrevServicePrevisionnel>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurServicePrevisionnel);

// Gives a single check of the verifier a name of its own, under which it is declared without the
// others. The three classes named in these declarations also stand in the full list above, so a
// change to one of them affects both uses.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurServicePrevisionnel,
                               VerifierServicePrevisionnelDe15000A15011,
                               TVerificateurCoherencetDuServicePrevisionnelPere);
// The name speaks of sons, but the class applies its usual rule: the services it reports are
// chosen by NumeroAlignementMatiere and EstActifAvecDuree, without a test of EstPere in Tester.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurServicePrevisionnel,
                               CorrigerAlignementInexistantPourFils,
                               TVerificateurCoherenceAlignementDuServicePrevisionnel);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurServicePrevisionnel,
                               CorrigerServicePrevisionnelDureeNegative,
                               TVerificateurDureePositiveServicePrevisionnel);

}  // namespace verif_services_prev

}  // namespace tessaron
