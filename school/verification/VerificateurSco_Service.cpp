// The verifier of the grading services: the tree of subject services and
// sub-services, the part services of whole-group services, co-teaching,
// sub-subjects, the attached service, the teacher and the grading-period
// and subject-group relations. Repairs go through the services of the base.
#include <algorithm>
#include <set>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/NotesVerifiees.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks grading services against the tree they form and against the tables tied to them, and
// repairs them through the base's services. The kind of a service decides which rules apply, and
// it is read from the genre and from whether the class and group numbers are 0. Many tests leave
// their findings in fields that the correction uses, so a correction must follow the test of the
// same service on the same object. Repairs that handle several items catch refusals one by one and
// go on. The table's declaration fixes the list of checks, and the macros at the end make some of
// them callable alone.
TS_RESOURCESTRING(RS_ServiceProfesseur, u"Erreur de référencement sur le numéro professeur");
TS_RESOURCESTRING(RS_ServicePereDePartie,
                  u"Vérification : Erreur de référencement service père du service partie");
TS_RESOURCESTRING(
    RS_ServicePereDeSousService,
    u"Vérification : Erreur de référencement service père du sous-service en classe / groupe "
    u"entier(e)");
TS_RESOURCESTRING(RS_ServicePereAutoreference,
                  u"Vérification : Erreur d'autoréférencement service père pour un service classe "
                  u"/ groupe entier(e)");
TS_RESOURCESTRING(RS_ServicePereCorrige, u"Correction de l'ident pére du service effectué");
TS_RESOURCESTRING(RS_ServicePereSuppression,
                  u"Suppression du service car non correction de l'ident pére du service");
TS_RESOURCESTRING(RS_ServicePereNonCorrige,
                  u"Non Correction et non suppression de l'ident pére du service");
TS_RESOURCESTRING(
    RS_ServicePartieHorsGroupe,
    u"La classe du service partie ne fait pas partie des classes du groupe du service");
TS_RESOURCESTRING(RS_RelationNiveauMetaMatiereManquante, u"RelationNiveauMetamatière manquante");
TS_RESOURCESTRING(RS_CoEnseignementIncoherent,
                  u"Vérification : service en coenseignement incohérent ");
TS_RESOURCESTRING(RS_CoEnseignementSousServiceManquant,
                  u" > Sous-service manquant pour le professeur ");
TS_RESOURCESTRING(RS_CoEnseignementMono, u" > Service Mono-enseignant");
TS_RESOURCESTRING(RS_CoEnseignementCorrige, u"Correction du service en co-enseignement");
TS_RESOURCESTRING(RS_ServicePartieManquant, u"Service partie manquant pour le service");
TS_RESOURCESTRING(RS_ServicePartieCree,
                  u"Création du service partie depuis un service en groupe entier");
TS_RESOURCESTRING(RS_SousMatiereHorsMatiere,
                  u"La sous-matière n'existe pas dans la matière du service");
TS_RESOURCESTRING(RS_SousMatiereCorrection, u"Correction de la sous matière du sous-service");
TS_RESOURCESTRING(RS_ProfesseurServicePartie,
                  u"Professeur différent du service en groupe pour le service partie");
TS_RESOURCESTRING(RS_PeriodeSousServiceEronnee,
                  u"Période de notation éronnée pour le sous service");
TS_RESOURCESTRING(RS_PeriodeSousServiceActive,
                  u"Période active de notation differente de son service pour le sous service");
TS_RESOURCESTRING(RS_PeriodeCoEnseignement,
                  u"Le service en co-enseignement possède des périodes de notations actives qui ne "
                  u"sont pas activées pour ses sous-services.");
TS_RESOURCESTRING(RS_PeriodesCreees, u"Créations de %d RelationPeriodeNotation. ");
TS_RESOURCESTRING(RS_PeriodesNonCreees, u"%sNon créations de %d RelationPeriodeNotation.");
TS_RESOURCESTRING(RS_PeriodesActivees, u"%sActivations de %d période(s) de notation(s). ");
TS_RESOURCESTRING(RS_PeriodesNonActivees, u"%sNon activations de %d période(s) de notation(s). ");
TS_RESOURCESTRING(
    RS_RattachementSousService,
    u"Le service possède un service de rattachement alors qu'il est un sous service.");
TS_RESOURCESTRING(RS_RattachementHorsPartie,
                  u"Le service possède un service de rattachement alors "
                  u"qu'il n'est pas un service partie.");
TS_RESOURCESTRING(RS_RattacheEnGroupe,
                  u"Le service rattaché au service n'est pas un service en classe entière.");
TS_RESOURCESTRING(RS_RattacheSousService, u"Le service rattaché au service est un sous service.");
TS_RESOURCESTRING(RS_ProfMetaMatiereManquante,
                  u"Le professeur du service n'est pas lié à la méta-matière du service");
TS_RESOURCESTRING(RS_ProfMetaMatiereCreees, u"Créations de %d relations prof-méta-matières");
TS_RESOURCESTRING(RS_PeriodesServiceManquantes,
                  u"Il manque au moins une relation période notation service");
TS_RESOURCESTRING(RS_PeriodesServiceCreees,
                  u"Creation de %d relation(s) périodes(s) notation(s) service(s)");
TS_RESOURCESTRING(RS_ParametrageMoyenne, u"Le paramétrage de la moyenne du service est incohérent");

namespace verification_service {
namespace {

TXiService* Services(TBaseXiSco* B) {
  return B->XiService();
}

// Class and group numbers tell the forms apart: class 12 with group 0 is a whole-class service,
// class 0 with group 5 a whole-group one, and class 12 with group 5 the part of group 5 that comes
// from class 12.
bool EstServicePartie(const TypeService& s) {
  return s.NumeroClasse != 0 && s.NumeroGroupe != 0;
}
// The complement of a part service on the group side: the class must be 0, so a service cannot
// satisfy both this and EstServicePartie.
bool EstServiceEnGroupe(const TypeService& s) {
  return s.NumeroClasse == 0 && s.NumeroGroupe != 0;
}

UString LibelleService(TBaseXiSco* B, uint32_t AService) {
  return B->RequetesVisuServiceNotation()->GetLibelleService(AService);
}
// "<message> <display text of the service>".
UString AvecLibelle(const UString& AMessage, TBaseXiSco* B, uint32_t AService) {
  return Format(u"%s %s", {AMessage, LibelleService(B, AService)});
}

std::vector<uint32_t> ClassesDuGroupe(TBaseXiSco* B, uint32_t AGroupe) {
  TypeTableauNumeros c;
  B->RequetesGroupe()->ClassesDuGroupe(AGroupe, c);
  return c;
}

// The mother subject of a sub-subject, 0 when missing.
uint32_t MatiereMere(TBaseXiSco* B, uint32_t ASousMatiere) {
  return B->XiSousMatiere()->GetNumeroMatiereMere(ASousMatiere);
}

// The teacher of a class's service: the first existing head teacher of
// the class, else the predefined undesignated teacher.
class TVerificateurProfesseurDeService : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurProfesseurDeService, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeService* s = Services(FBaseSco)->TrouverArticle(ANumeroArticle);
    // Services without a class pass here whatever their teacher. Part services have a class and
    // are therefore tested too.
    if (!s || s->NumeroClasse == 0 || FBaseSco->XiProfesseur()->ArticleExiste(s->NumeroProfesseur))
      return;
    AErreur = GenerationErreurStandard(Charger(RS_ServiceProfesseur), ANumeroArticle);
  }
  void CorrigerArticle(void* AArticle) override {
    auto& s = *static_cast<TypeService*>(AArticle);
    TXiProfesseur* LProfs = FBaseSco->XiProfesseur();
    std::vector<uint32_t> p;
    // Head teachers whose record no longer exists are left out, or the repair could replace one
    // missing teacher with another.
    for (uint32_t n : FBaseSco->XiRelationClassePP()->ListerProfesseursPrincipaux(s.NumeroClasse))
      if (LProfs->ArticleExiste(n)) p.push_back(n);
    // The order is the rank in the table's index, not the number itself, so the choice does not
    // depend on the order in which the head teachers are listed.
    std::ranges::sort(p, [LProfs](uint32_t a, uint32_t b) {
      return LProfs->IndexIdent()->RangDeNumero(a) < LProfs->IndexIdent()->RangDeNumero(b);
    });
    s.NumeroProfesseur = p.empty() ? LProfs->NumeroProfesseurNonDesigne() : p.front();
  }
};

// The father of a service: a part service's is its whole-group service,
// a sub-service's the subject service of its class or group, a subject
// service of a whole class or group is its own.
class TVerificateurServicePereDeService : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurServicePereDeService, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The findings of the previous service are cleared first. Corriger reads both: an ident other
    // than 0 is the father to write, and the flag allows one to be created when none was found.
    FIdentServicePereCorrige = 0;
    FAutoriseCreation = false;
    TXiService* t = Services(FBaseSco);
    const TypeService* s = t->TrouverArticle(ANumeroArticle);
    if (!s) return;
    // Services refer to their father by ident while the table is read by number, hence
    // ServiceDIdent here and GetIdent wherever a father is stored. p may be null, which the
    // conditions below treat as a wrong father.
    const TypeService* p = t->TrouverArticle(t->ServiceDIdent(s->IdentServicePere));
    // Tested before the genre, so a sub-service that is also a part follows this rule: its father
    // is the whole-group sub-service, not a subject service. For class 12, group 5, subject 3 and
    // teacher 8, the father has class 0 and the same group, subject, teacher and genre.
    if (EstServicePartie(*s)) {
      if (p && p->GenreService == s->GenreService && p->NumeroGroupe == s->NumeroGroupe &&
          p->NumeroProfesseur == s->NumeroProfesseur && p->NumeroMatiere == s->NumeroMatiere &&
          p->NumeroClasse == 0)
        return;
      AErreur = GenerationErreurStandard(
          AvecLibelle(Charger(RS_ServicePereDePartie), FBaseSco, ANumeroArticle), ANumeroArticle);
      // The search uses the same key with class 0. If it finds nothing the ident stays 0 and
      // creation stays forbidden, so the correction goes on to the case without a father.
      const uint32_t f = t->ChercherService(s->GenreService, s->NumeroMatiere, 0, s->NumeroGroupe,
                                            s->NumeroProfesseur);
      FIdentServicePereCorrige = f != 0 ? t->GetIdent(f) : 0;
    } else if (s->GenreService == GS_SousMatiere) {
      // Subject and teacher are not compared: a sub-service may have a teacher other than its
      // father's, as co-teaching requires, and the subject is judged by
      // TVerificateurMatiereMereDeSousService.
      if (p && p->GenreService == GS_Matiere && p->NumeroClasse == s->NumeroClasse &&
          p->NumeroGroupe == s->NumeroGroupe)
        return;
      AErreur = GenerationErreurStandard(
          AvecLibelle(Charger(RS_ServicePereDeSousService), FBaseSco, ANumeroArticle),
          ANumeroArticle);
      // The search is narrower than the test: it wants the mother subject and the sub-service's
      // own teacher. If it fails, this is the one case in which Corriger may create the father.
      const uint32_t f = t->ChercherService(GS_Matiere, MatiereMere(FBaseSco, s->NumeroMatiere),
                                            s->NumeroClasse, s->NumeroGroupe, s->NumeroProfesseur);
      FIdentServicePereCorrige = f != 0 ? t->GetIdent(f) : 0;
      FAutoriseCreation = f == 0;
    } else {
      // The top of the tree points to itself, so a father ident of 0 is wrong here as well, and
      // the repair is simply the service's own ident.
      if (s->IdentServicePere == s->Ident) return;
      AErreur = GenerationErreurStandard(
          AvecLibelle(Charger(RS_ServicePereAutoreference), FBaseSco, ANumeroArticle),
          ANumeroArticle);
      FIdentServicePereCorrige = s->Ident;
    }
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    TXiService* t = Services(FBaseSco);
    try {
      IPtr<IServiceService> LService = ServiceRequis<IServiceService>(FBaseXi);
      TypeService s;
      // The service may have gone since the test; then there is nothing to repair and no error is
      // left.
      if (!t->Lire(ANumeroArticle, s)) return;
      if (FIdentServicePereCorrige == 0 && FAutoriseCreation) {
        const uint32_t LMere = MatiereMere(FBaseSco, s.NumeroMatiere);
        // Without a mother subject no father can be described, and the code falls through to the
        // case without a father.
        if (LMere != 0) {
          // The new father is a copy of the sub-service, so it keeps the same class, group and
          // teacher. The idents are cleared because it is a new record and not yet tied to a
          // father; genre and subject are those of a subject service.
          TypeService p = s;
          p.Ident = 0;
          p.IdentServicePere = 0;
          p.GenreService = GS_Matiere;
          p.NumeroMatiere = LMere;
          uint32_t LCree = 0;
          LService->Creer(p, {}, LCree);
          // Creer returns a number, but the link is stored as an ident, so it is converted. A
          // number of 0 means no father was created.
          FIdentServicePereCorrige = LCree != 0 ? t->GetIdent(LCree) : 0;
        }
      }
      // Reached with the father found by the test or with the one just created. The error set here
      // reports a repair that succeeded.
      if (FIdentServicePereCorrige != 0) {
        s.IdentServicePere = FIdentServicePereCorrige;
        LService->Modifier(ANumeroArticle, s);
        AErreur = Nouveau<TErreur>(Charger(RS_ServicePereCorrige));
        return;
      }
      // No father: a service none of whose tests carries a mark goes; one
      // with marks stays, without a father, and is reported.
      if (!ServiceAvecNotes(FBaseSco, ANumeroArticle)) {
        LService->Supprimer(ANumeroArticle, false);
        AErreur = Nouveau<TErreur>(Charger(RS_ServicePereSuppression));
        return;
      }
      // Written only when there is something to clear, so a service already without a father is
      // reported without a needless change.
      if (s.IdentServicePere != 0) {
        s.IdentServicePere = 0;
        LService->Modifier(ANumeroArticle, s);
      }
      AErreur = Nouveau<TErreur>(Charger(RS_ServicePereNonCorrige));
    } catch (const Exception&) {
      // Refused by the service: nothing done, nothing reported.
      AErreur.reset();
    }
  }

 private:
  uint32_t FIdentServicePereCorrige = 0;
  bool FAutoriseCreation = false;
};

// A part service's class is one of its group's classes.
class TVerificateurClasseDeServicePartie : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurClasseDeServicePartie, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeService* s = Services(FBaseSco)->TrouverArticle(ANumeroArticle);
    if (!s || !EstServicePartie(*s)) return;
    const std::vector<uint32_t> c = ClassesDuGroupe(FBaseSco, s->NumeroGroupe);
    // A group without classes gives an empty list, so a part service of that group is reported
    // too.
    if (std::ranges::find(c, s->NumeroClasse) != c.end()) return;
    AErreur = GenerationErreurStandard(Charger(RS_ServicePartieHorsGroupe), ANumeroArticle);
  }
};

// The subject group of a class's subject service is tied to the class's
// level.
class TVerificateurExistenceRelationNiveauMetaMatiereDeService : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurExistenceRelationNiveauMetaMatiereDeService, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!Lire(ANumeroArticle)) return;
    // The subject group comes first and the level second; the service called in Corriger takes
    // them the other way round. Both are numbers, so an exchange would compile.
    if (FBaseSco->XiRelationNiveauMetaMatiere()->ChercherRelation(FMeta, FNiveau) != 0) return;
    AErreur =
        GenerationErreurStandard(Charger(RS_RelationNiveauMetaMatiereManquante), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The pair is read again rather than taken from the test, so the correction works on the
    // current subject and class and does nothing if the rule no longer applies.
    if (!Lire(ANumeroArticle)) return;
    uint32_t LCree = 0;
    ServiceRequis<IServiceRelationNiveauMetaMatiere>(FBaseXi)->AffecterNiveauALaMetaMatiere(
        FNiveau, FMeta, LCree);
    // Reached when the service has not thrown, so the flag is lowered after the call and not
    // before it.
    AOptions.SetInterrompu(false);
  }

 private:
  // A subject service with a class, whose subject has a subject group and
  // whose class a level.
  bool Lire(uint32_t ANumeroArticle) {
    const TypeService* s = Services(FBaseSco)->TrouverArticle(ANumeroArticle);
    if (!s || s->GenreService != GS_Matiere || s->NumeroClasse == 0) return false;
    const TypeMatiere* m = FBaseSco->XiMatiere()->TrouverArticle(s->NumeroMatiere);
    const TypeClasse* c = FBaseSco->XiClasse()->TrouverArticle(s->NumeroClasse);
    // 0 stands for a missing record as well as for a record without a subject group or level.
    // Either way there is nothing to tie together, and the service passes.
    FMeta = m ? m->NumeroMetaMatiere : 0;
    FNiveau = c ? c->NumeroNiveau : 0;
    return FMeta != 0 && FNiveau != 0;
  }
  uint32_t FMeta = 0;
  uint32_t FNiveau = 0;
};

// A co-taught subject service: its teacher among those of its
// sub-services, and more than one teacher.
class TVerificateurCoEnseignementDeService : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurCoEnseignementDeService, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Defaults that describe a coherent service, restored for each test because Corriger acts on
    // them.
    FListeProfesseurs.clear();
    FDisparitionProfesseurDuServicePere = false;
    FLeServiceResteEnCoEnseignement = true;
    TXiService* t = Services(FBaseSco);
    const TypeService* s = t->TrouverArticle(ANumeroArticle);
    if (!s || s->GenreService != GS_Matiere || !s->EstEnCoEnseignement) return;
    TypeEnsembleCardinal LApparentes;
    t->EnsembleServicesApparentes(ANumeroArticle, LApparentes);
    // The set keeps each teacher once, so three sub-services of teacher 7 count as one teacher. A
    // service without a teacher, number 0, is left out.
    for (uint32_t a : LApparentes)
      if (const uint32_t p = t->GetNumeroProfesseur(a); p != 0) FListeProfesseurs.insert(p);
    // Two distinct teachers are needed to remain co-taught. An empty set gives false here, while
    // the next flag needs at least one teacher before it can say that the service's own is
    // missing.
    FLeServiceResteEnCoEnseignement = FListeProfesseurs.size() > 1;
    FDisparitionProfesseurDuServicePere =
        !FListeProfesseurs.empty() && !FListeProfesseurs.contains(s->NumeroProfesseur);
    const UString LDebut =
        Charger(RS_CoEnseignementIncoherent) + LibelleService(FBaseSco, ANumeroArticle);
    UString LTexte;
    if (FDisparitionProfesseurDuServicePere)
      LTexte = LDebut + Charger(RS_CoEnseignementSousServiceManquant) +
               FBaseSco->XiProfesseur()->Article(*FListeProfesseurs.begin()).Nom;
    // Replaces the text above when both flags apply. With teacher 4 on the service and 7 alone on
    // the sub-services, the message is the single-teacher one.
    if (!FLeServiceResteEnCoEnseignement) LTexte = LDebut + Charger(RS_CoEnseignementMono);
    if (!LTexte.empty()) AErreur = GenerationErreurStandard(LTexte, ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    // A copy, so the subject and teacher used below stay those read here even after the services
    // have changed the table.
    const TypeService s = Services(FBaseSco)->Article(ANumeroArticle);
    IPtr<IServiceService> LService = ServiceRequis<IServiceService>(FBaseXi);
    // Gives the service's own teacher a sub-service, so that the teacher is again among those of
    // the sub-services. It needs a sub-subject first, which is made from the service's subject.
    if (FDisparitionProfesseurDuServicePere) {
      uint32_t LSousMatiere = 0;
      uint32_t LSousService = 0;
      ServiceRequis<IServiceSousMatiere>(FBaseXi)->CreerDeMatiere(s.NumeroMatiere, LSousMatiere);
      // 256: a coefficient of 1 in the grading tables' fixed point.
      LService->CreerSousService(ANumeroArticle, LSousMatiere, 256, false, false,
                                 s.NumeroProfesseur, LSousService);
    }
    // Independent of the branch above: both run when both flags are set. The status passed is
    // false here, by the condition itself.
    if (!FLeServiceResteEnCoEnseignement) {
      LService->ModifierProfesseurResponsable(ANumeroArticle, FDisparitionProfesseurDuServicePere
                                                                  ? *FListeProfesseurs.begin()
                                                                  : s.NumeroProfesseur);
      LService->ModifierStatutCoEnseignement(ANumeroArticle, FLeServiceResteEnCoEnseignement);
    }
    AErreur =
        Nouveau<TErreur>(AvecLibelle(Charger(RS_CoEnseignementCorrige), FBaseSco, ANumeroArticle));
  }

 private:
  std::set<uint32_t> FListeProfesseurs;
  bool FDisparitionProfesseurDuServicePere = false;
  bool FLeServiceResteEnCoEnseignement = true;
};

// A whole-group service has a part service for each class of its group.
class TVerificateurServicesPartiesDeServiceEnGroupe : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurServicesPartiesDeServiceEnGroupe, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FListeClasses.clear();
    TXiService* t = Services(FBaseSco);
    const TypeService* s = t->TrouverArticle(ANumeroArticle);
    if (!s || !EstServiceEnGroupe(*s)) return;
    // The search takes the whole key of the service with the class put in. For group 5 with
    // classes 12 and 14, and a part service for 12 alone, the set holds 14.
    for (uint32_t c : ClassesDuGroupe(FBaseSco, s->NumeroGroupe))
      if (t->ChercherService(s->GenreService, s->NumeroMatiere, c, s->NumeroGroupe,
                             s->NumeroProfesseur) == 0)
        FListeClasses.insert(c);
    // An empty set covers two cases, a group without classes and a group whose classes are all
    // served.
    if (FListeClasses.empty()) return;
    AErreur = GenerationErreurStandard(
        AvecLibelle(Charger(RS_ServicePartieManquant), FBaseSco, ANumeroArticle), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    IPtr<IServiceService> LService = ServiceRequis<IServiceService>(FBaseXi);
    UString LTexte;
    for (uint32_t c : FListeClasses) {
      // The try is inside the loop, so a refusal for one class does not stop the creation for the
      // others.
      try {
        uint32_t LCree = 0;
        LService->CreerServicePartieGroupePourClasse(ANumeroArticle, c, LCree);
        // The separator goes before each text but the first, so the message has one line per
        // created service and no empty line at the end.
        if (!LTexte.empty()) LTexte += u"\r\n";
        LTexte += AvecLibelle(Charger(RS_ServicePartieCree), FBaseSco, LCree);
      } catch (const Exception&) {
        // That class is left for a later pass.
      }
    }
    // If no part service could be created there is no text, and the error stays null.
    if (!LTexte.empty()) AErreur = Nouveau<TErreur>(LTexte);
  }

 private:
  std::set<uint32_t> FListeClasses;
};

// A sub-service's sub-subject belongs to its father's subject.
class TVerificateurMatiereMereDeSousService : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurMatiereMereDeSousService, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Set by the test and used by Corriger as the subject under which the sub-subject must be
    // found or created.
    FNumeroMatiereMere = 0;
    TXiService* t = Services(FBaseSco);
    const TypeService* s = t->TrouverArticle(ANumeroArticle);
    if (!s || s->GenreService != GS_SousMatiere) return;
    // A missing father is rule 2's.
    const uint32_t LPere = t->ServiceDIdent(s->IdentServicePere);
    // A service that is its own father would be compared with itself, its sub-subject taken for a
    // subject, so it is left to the father check.
    if (LPere == 0 || LPere == ANumeroArticle) return;
    FNumeroMatiereMere = t->GetNumeroMatiereDuService(LPere);
    // A father without a subject gives nothing to compare with, and the service passes.
    if (FNumeroMatiereMere == 0 || MatiereMere(FBaseSco, s->NumeroMatiere) == FNumeroMatiereMere)
      return;
    AErreur = GenerationErreurStandard(
        AvecLibelle(Charger(RS_SousMatiereHorsMatiere), FBaseSco, ANumeroArticle), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    try {
      const TypeService s = Services(FBaseSco)->Article(ANumeroArticle);
      const UString LLibelle = FBaseSco->XiSousMatiere()->Article(s.NumeroMatiere).Libelle;
      // Looks under the right subject for a sub-subject with the same label and creates one if
      // there is none. The sub-subject in place is not moved, since other sub-services may use it.
      uint32_t LSousMatiere =
          FBaseSco->XiSousMatiere()->ChercherSousMatiere(FNumeroMatiereMere, LLibelle, false);
      if (LSousMatiere == 0)
        ServiceRequis<IServiceSousMatiere>(FBaseXi)->Creer(FNumeroMatiereMere, LLibelle,
                                                           LSousMatiere);
      if (LSousMatiere != 0) {
        // The return skips the error at the end. That text is therefore left when no sub-subject
        // was obtained or when a call threw.
        ServiceRequis<IServiceService>(FBaseXi)->ModifierMatiere(ANumeroArticle, 0, LSousMatiere);
        return;
      }
    } catch (const Exception&) {
    }
    AErreur = Nouveau<TErreur>(Charger(RS_SousMatiereCorrection));
  }

 private:
  uint32_t FNumeroMatiereMere = 0;
};

// A whole-group service's part services have its teacher.
class TVerificateurProfesseurServicesPartiesDeServiceEnGroupe : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurProfesseurServicesPartiesDeServiceEnGroupe, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (FilsDifferents(ANumeroArticle).empty()) return;
    AErreur = GenerationErreurStandard(
        Charger(RS_ProfesseurServicePartie) + LibelleService(FBaseSco, ANumeroArticle),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    TXiService* t = Services(FBaseSco);
    const TypeService s = t->Article(ANumeroArticle);
    // Stops the repair for a service that is not a whole-group one, so sub-services taught by
    // someone else keep their teacher.
    if (!EstServiceEnGroupe(s)) return;
    IPtr<IServiceService> LService = ServiceRequis<IServiceService>(FBaseXi);
    // The list is complete before the first change, so modifying one son does not disturb the
    // iteration. It is worked out again here, and no finding of the test is needed.
    for (uint32_t f : FilsDifferents(ANumeroArticle)) {
      // The son is copied, changed in one field and handed back whole, so its other values stay as
      // they were.
      TypeService LFils = t->Article(f);
      LFils.NumeroProfesseur = s.NumeroProfesseur;
      LService->Modifier(f, LFils);
    }
  }

 private:
  std::vector<uint32_t> FilsDifferents(uint32_t AService) {
    std::vector<uint32_t> r;
    TXiService* t = Services(FBaseSco);
    const TypeService* s = t->TrouverArticle(AService);
    if (!s) return r;
    // If the service itself is among the sons listed, it has the same teacher and drops out of the
    // result.
    for (uint32_t f : t->ListerServicesFils(AService))
      if (t->GetNumeroProfesseur(f) != s->NumeroProfesseur) r.push_back(f);
    return r;
  }
};

// A sub-service's grading periods are those of its subject service, and
// active only where it is; a co-taught service's active periods are active
// for its sub-services.
class TVerificateurPeriodeNotationDeSousService : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurPeriodeNotationDeSousService, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FListeRelationsAActiver.clear();
    FListeRelationsACreer.clear();
    TXiService* t = Services(FBaseSco);
    TXiRelationPeriodeNotationService* r = FBaseSco->XiRelationPeriodeNotationService();
    const TypeService* s = t->TrouverArticle(ANumeroArticle);
    if (!s) return;
    UString LTexte;
    if (s->GenreService == GS_SousMatiere) {
      // The comparison is with the root of the tree, not with the direct father. Without a root,
      // or when the service is its own root, there is nothing above to compare with.
      const uint32_t LDessus = t->GetNumeroServiceRacine(ANumeroArticle);
      if (LDessus == 0 || LDessus == ANumeroArticle) return;
      for (uint32_t n : r->ListerRelationsDuService(ANumeroArticle)) {
        const TypeRelationPeriodeNotationService& R = r->Article(n);
        // Relations are matched by period: if the sub-service has periods 1 and 2 and the root
        // only 1, the search for 2 gives 0.
        const uint32_t LRF = r->ChercherRelation(R.NumeroPeriodeNotation, LDessus);
        if (LRF == 0) {
          // The missing relation is modelled on the sub-service's own, so it takes over the
          // period, the active state and the other settings. The ident is cleared for a new
          // record, and the service becomes the root.
          TypeRelationPeriodeNotationService c = R;
          c.Ident = 0;
          c.NumeroService = LDessus;
          FListeRelationsACreer.push_back(c);
          LTexte = Charger(RS_PeriodeSousServiceEronnee);
          // The scan stops at the first missing relation, so a pass creates at most one.
          // Activations noted before this point are kept and are carried out as well.
          break;
        }
        // The repair goes upwards: the root's relation is activated, and the sub-service's is not
        // switched off. The opposite case, root active and sub-service inactive, is allowed.
        if (R.PeriodeActive && !r->Article(LRF).PeriodeActive) {
          FListeRelationsAActiver.insert(LRF);
          LTexte = Charger(RS_PeriodeSousServiceActive);
        }
      }
    } else if (s->EstEnCoEnseignement) {
      TypeEnsembleCardinal LApparentes;
      t->EnsembleServicesApparentes(ANumeroArticle, LApparentes);
      // Here the repair goes downwards: the periods active on the co-taught service are looked up
      // on the related services, and inactive relations are noted for activation. One that does
      // not exist is passed over, not created.
      for (uint32_t n : r->ListerRelationsDuService(ANumeroArticle)) {
        const TypeRelationPeriodeNotationService& R = r->Article(n);
        if (!R.PeriodeActive) continue;
        for (uint32_t a : LApparentes)
          if (const uint32_t LRA = r->ChercherRelation(R.NumeroPeriodeNotation, a);
              LRA != 0 && !r->Article(LRA).PeriodeActive)
            FListeRelationsAActiver.insert(LRA);
      }
      if (!FListeRelationsAActiver.empty()) LTexte = Charger(RS_PeriodeCoEnseignement);
    }
    if (!LTexte.empty()) AErreur = GenerationErreurStandard(LTexte, ANumeroArticle);
  }
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    IPtr<IServiceRelationPeriodeNotationService> LService =
        ServiceRequis<IServiceRelationPeriodeNotationService>(FBaseXi);
    uint32_t LCrees = 0, LNonCrees = 0, LActivees = 0, LNonActivees = 0;
    // The lists come from the test, and the article number is not needed. Creations come before
    // activations, and a refusal in either loop is counted without stopping it.
    for (TypeRelationPeriodeNotationService& c : FListeRelationsACreer) {
      try {
        uint32_t LCree = 0;
        LService->CreerSurModele(c, LCree);
        // The conditional picks the counter to increment. A call that returns without a number
        // counts as a failure, just like one that throws.
        ++(LCree != 0 ? LCrees : LNonCrees);
      } catch (const Exception&) {
        ++LNonCrees;
      }
    }
    for (uint32_t n : FListeRelationsAActiver) {
      try {
        LService->ModifierPeriodeActive(n, true);
        ++LActivees;
      } catch (const Exception&) {
        ++LNonActivees;
      }
    }
    UString LTexte;
    // Each later text takes the one built so far as its first argument. With 1 creation and 2
    // activations, the sentence on creations is formed first and then placed in front of the one
    // on activations. Counts of 0 add nothing.
    if (LCrees) LTexte = Format(RS_PeriodesCreees, {LCrees});
    if (LNonCrees) LTexte = Format(RS_PeriodesNonCreees, {LTexte, LNonCrees});
    if (LActivees) LTexte = Format(RS_PeriodesActivees, {LTexte, LActivees});
    if (LNonActivees) LTexte = Format(RS_PeriodesNonActivees, {LTexte, LNonActivees});
    if (!LTexte.empty()) AErreur = Nouveau<TErreur>(LTexte);
  }

 private:
  std::set<uint32_t> FListeRelationsAActiver;
  std::vector<TypeRelationPeriodeNotationService> FListeRelationsACreer;
};

// Only a part service is attached, and to a whole-class subject service.
class TVerificateurServiceDeRattachement : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurServiceDeRattachement, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiService* t = Services(FBaseSco);
    const TypeService* s = t->TrouverArticle(ANumeroArticle);
    if (!s || s->IdentServiceRattachement == 0) return;
    UString LTexte;
    // Tested before the part condition, so a sub-service that is also a part gets the sub-service
    // text.
    if (s->GenreService == GS_SousMatiere) {
      LTexte = Charger(RS_RattachementSousService);
    } else if (!EstServicePartie(*s)) {
      LTexte = Charger(RS_RattachementHorsPartie);
    } else {
      // An attached service that is no service raises, which the pass reports.
      TypeService a;
      t->LireExistant(t->ServiceDIdent(s->IdentServiceRattachement), a);
      // A group number other than 0 rules out whole-group and part services alike, which leaves
      // whole-class ones. When the attached service is also a sub-service, the next line replaces
      // this text.
      if (a.NumeroGroupe != 0) LTexte = Charger(RS_RattacheEnGroupe);
      if (a.GenreService == GS_SousMatiere) LTexte = Charger(RS_RattacheSousService);
    }
    if (!LTexte.empty()) AErreur = GenerationErreurStandard(LTexte, ANumeroArticle);
  }
  void CorrigerArticle(void* AArticle) override {
    // The same repair serves all the cases above: the attachment is dropped, and a service without
    // one passes the test.
    static_cast<TypeService*>(AArticle)->IdentServiceRattachement = 0;
  }
};

// The teacher of a service with marks is tied to its subject group in
// each of its levels.
class TVerificateurRelationProfMetaMatiereDeService : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurRelationProfMetaMatiereDeService, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Cleared first, so that after a test without findings the set is empty and a correction would
    // create nothing.
    FNumeroMeta = FNumeroProf = 0;
    FEnsembleNiveaux.clear();
    TXiService* t = Services(FBaseSco);
    const TypeService* s = t->TrouverArticle(ANumeroArticle);
    if (!s || s->NumeroProfesseur == 0) return;
    const uint32_t LMeta = t->GetNumeroMetaMatiere(ANumeroArticle);
    // A service without marks needs no tie yet, and passes even if the teacher is linked to the
    // subject group in none of its levels.
    if (LMeta == 0 || !ServiceAvecNotes(FBaseSco, ANumeroArticle)) return;
    // Collects the levels that lack the relation. For a service with levels 2 and 3 and a relation
    // for 2, the set holds 3. Level 0 means no level and is skipped.
    for (uint32_t n : FBaseSco->RequetesServiceNotation()->EnsembleNiveauxDuService(ANumeroArticle))
      if (n != 0 && FBaseSco->XiRelationProfMetaMatiere()->ChercherRelation(
                        LMeta, n, s->NumeroProfesseur) == 0)
        FEnsembleNiveaux.insert(n);
    if (FEnsembleNiveaux.empty()) return;
    FNumeroMeta = LMeta;
    FNumeroProf = s->NumeroProfesseur;
    AErreur = GenerationErreurStandard(Charger(RS_ProfMetaMatiereManquante), ANumeroArticle);
  }
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
    IPtr<IServiceRelationProfMetaMatiere> LService =
        ServiceRequis<IServiceRelationProfMetaMatiere>(FBaseXi);
    uint32_t LCrees = 0;
    for (uint32_t n : FEnsembleNiveaux) {
      try {
        uint32_t LCree = 0;
        // The order here is teacher, subject group, level, while ChercherRelation in the test
        // takes subject group, level, teacher. All are plain numbers, so the compiler would not
        // notice a mix-up.
        LService->Creer(FNumeroProf, FNumeroMeta, n, LCree);
        if (LCree != 0) ++LCrees;
      } catch (const Exception&) {
        // The next level is tried.
      }
    }
    // Only relations that were created are reported. If none was, the error stays null.
    if (LCrees) AErreur = Nouveau<TErreur>(Format(RS_ProfMetaMatiereCreees, {LCrees}));
  }

 private:
  uint32_t FNumeroMeta = 0;
  uint32_t FNumeroProf = 0;
  std::set<uint32_t> FEnsembleNiveaux;
};

// A service that is no part service has a relation for each grading
// period, and a subject service one for the period 0. Class method only.
class TVerificateurServicePeriodeNotationManquante : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurServicePeriodeNotationManquante, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FListePeriodesNotations.clear();
    const TypeService* s = Services(FBaseSco)->TrouverArticle(ANumeroArticle);
    // Part services are exempt from the rule, so they are not reported for periods without a
    // relation.
    if (!s || EstServicePartie(*s)) return;
    TXiRelationPeriodeNotationService* r = FBaseSco->XiRelationPeriodeNotationService();
    // The period 0 is not a record of the period table, so the loop below would not find it and it
    // is added by hand. Sub-services are not required to have it.
    if (s->GenreService == GS_Matiere && r->ChercherRelation(0, ANumeroArticle) == 0)
      FListePeriodesNotations.insert(0);
    for (uint32_t p : FBaseSco->XiPeriodeNotation()->GetNumerosArticles())
      if (r->ChercherRelation(p, ANumeroArticle) == 0) FListePeriodesNotations.insert(p);
    if (FListePeriodesNotations.empty()) return;
    AErreur = GenerationErreurStandard(Charger(RS_PeriodesServiceManquantes), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    IPtr<IServiceRelationPeriodeNotationService> LService =
        ServiceRequis<IServiceRelationPeriodeNotationService>(FBaseXi);
    TXiService* t = Services(FBaseSco);
    TXiRelationPeriodeNotationService* r = FBaseSco->XiRelationPeriodeNotationService();
    const TypeService s = t->Article(ANumeroArticle);
    // erase returns the number of elements removed, so this both asks whether 0 was missing and
    // takes it out of the loop. Its relation is created without the settings given to the others
    // and is not counted in the report.
    if (FListePeriodesNotations.erase(0) != 0) {
      uint32_t LCree = 0;
      LService->Creer(0, ANumeroArticle, LCree);
    }
    const uint32_t LPere = t->ServiceDIdent(s.IdentServicePere);
    uint32_t LCrees = 0;
    for (uint32_t p : FListePeriodesNotations) {
      try {
        // Asked before the relation is created; the answer decides below whether the new relation
        // starts active.
        const bool LCloturee =
            FBaseSco->RequetesServiceNotation()->EstClotureePourService(p, ANumeroArticle);
        uint32_t R = 0;
        LService->Creer(p, ANumeroArticle, R);
        // Without a number there is no relation to configure, so the period is skipped and not
        // counted.
        if (R == 0) continue;
        ++LCrees;
        if (s.GenreService == GS_Matiere) {
          LService->ModifierPeriodeActive(R, !LCloturee);
        } else {
          // The father's relation for the same period serves as a model. RF is 0 when there is no
          // father or when the father has no relation for that period.
          const uint32_t RF = LPere != 0 ? r->ChercherRelation(p, LPere) : 0;
          // Active needs an open period and a father that does not object. An open period with an
          // inactive father's relation gives inactive; with no father's relation at all it gives
          // active.
          LService->ModifierPeriodeActive(R,
                                          !LCloturee && (RF == 0 || r->Article(RF).PeriodeActive));
          // Taken over from the father, and false when there is no relation to take it from.
          LService->ModifierUniquementNotesSupA10(R,
                                                  RF != 0 && r->Article(RF).UniquementNotesSupA10);
        }
      } catch (const Exception&) {
        // The next period is tried.
      }
    }
    if (LCrees) AErreur = Nouveau<TErreur>(Format(RS_PeriodesServiceCreees, {LCrees}));
  }

 private:
  std::set<uint32_t> FListePeriodesNotations;
};

// A subject service without sub-services computes its own average.
// Class method only.
class TVerificateurCoherenceParametrageMoyenne
    : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurCoherenceParametrageMoyenne, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The rule itself lives in the service table, and this check just turns its answer into an
    // error.
    if (!Services(FBaseSco)->EstParametrageMoyenneIncoherent(ANumeroArticle)) return;
    AErreur = GenerationErreurStandard(Charger(RS_ParametrageMoyenne), ANumeroArticle);
  }
  void CorrigerArticle(void* AArticle) override {
    // One setting is changed and the rest of the record is left alone.
    static_cast<TypeService*>(AArticle)->AvecMoyenneMatiere = true;
  }
};

// A short name for the factory of a check, which keeps the list in the declaration readable. It is
// a constant pointer to a function, and no check is built here.
template <class T>
constexpr TFabriqueVerification VS = &FabriquerVerification<T>;

}  // namespace
}  // namespace verification_service

namespace {

using namespace verification_service;

// The father check stands second, and a comment in TVerificateurMatiereMereDeSousService calls it
// rule 2, so a change of order would make that comment wrong. The checks for missing grading
// periods and for the average settings are not in the list; they are declared separately below.
const TDeclarationVerificateur& VerificateurService() {
  static const TDeclarationVerificateur d{
      u"TVerificateurService",
      u"TXiService",
      {Modification(u"IdentServiceRattachement"), Modification(u"NumeroSurMatiere"),
       Suppression(u"NumeroMatiere"), Suppression(u"NumeroProfesseur"),
       Suppression(u"NumeroClasse"), Suppression(u"NumeroGroupe")},
      {VS<TVerificateurProfesseurDeService>, VS<TVerificateurServicePereDeService>,
       VS<TVerificateurClasseDeServicePartie>,
       VS<TVerificateurExistenceRelationNiveauMetaMatiereDeService>,
       VS<TVerificateurCoEnseignementDeService>, VS<TVerificateurServicesPartiesDeServiceEnGroupe>,
       VS<TVerificateurMatiereMereDeSousService>,
       VS<TVerificateurProfesseurServicesPartiesDeServiceEnGroupe>,
       VS<TVerificateurPeriodeNotationDeSousService>, VS<TVerificateurServiceDeRattachement>,
       VS<TVerificateurRelationProfMetaMatiereDeService>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurService);

}  // namespace

// From here on, each declaration gives a method name to one check, so that it can be run without
// the others. The first argument repeats the verifier name used in VerificateurService.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurService, VerifierClasseDeServicePartie,
                               verification_service::TVerificateurClasseDeServicePartie);
// Not to be confused with VerifierRelationPeriodeNotationService: this one compares a service's
// periods with those of its relatives in the tree, the other looks for periods without a relation.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurService, VerifierPeriodeNotationActive,
                               verification_service::TVerificateurPeriodeNotationDeSousService);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurService, VerifierProfesseurDeService,
                               verification_service::TVerificateurProfesseurDeService);
// The check behind this name does not belong to the table's list, so the full verification does
// not create missing period relations through it.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurService, VerifierRelationPeriodeNotationService,
                               verification_service::TVerificateurServicePeriodeNotationManquante);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurService, VerifierRelationProfMetaMatiere,
                               verification_service::TVerificateurRelationProfMetaMatiereDeService);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurService, VerifierServicePereDeService,
                               verification_service::TVerificateurServicePereDeService);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurService, VerifierServicesPartiesDeServiceEnGroupe,
                               verification_service::TVerificateurServicesPartiesDeServiceEnGroupe);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurService, VerifierSousMatiereDeSousService,
                               verification_service::TVerificateurMatiereMereDeSousService);
// Like the check for missing periods, this one is absent from the table's list and is reached by
// this name.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurService, VerifierCoherenceParametrageMoyenne,
                               verification_service::TVerificateurCoherenceParametrageMoyenne);

}  // namespace tessaron
