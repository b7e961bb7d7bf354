// The smaller verifiers of the staffing forecast: forecast teachers,
// alignments and their subject members, forecast classes, class structures
// and four relation tables. A repair tried once deletes the record at the
// next attempt, through its service.
#include <algorithm>
#include <functional>
#include <vector>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/forecast/ServiceSco_AlignementMatierePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_AlignementPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Tests forecast records one by one, and corrects them by one of three routes: deletion, a change
// to the record in hand, or a repair followed by deletion if the fault comes back. Small template
// and base classes carry these routes, and the concrete checks supply the condition, the text and
// the repair. Several checks keep in a member what Tester computed, and their correction reads it
// back, so a correction must follow the test of the same record on the same object. The
// declarations at the end attach the checks to their tables, together with rules on the fields
// that hold record numbers.
TS_RESOURCESTRING(RS_PPPereFantome,
                  u"ProfesseurPrevisionnel père fantôme (utilisé dans aucune relation) numéro ");
TS_RESOURCESTRING(RS_PPDuree,
                  u"La durée ProfesseurPrevisionnel ne correspond pas à la durée de son "
                  u"CoursPrevisionnel numéro ");
// Texts of this kind report what a correction did; they travel in the same AErreur as the fault
// texts.
TS_RESOURCESTRING(RS_PPCorrectionDuree, u"Correction durée du ProfesseurPrevisionnel numéro ");
TS_RESOURCESTRING(RS_PPPereSansFils, u"Pas de Fils pour le ProfesseurPrevisionnel père numéro ");
TS_RESOURCESTRING(RS_PPDureePere,
                  u"La durée ProfesseurPrevisionnel père ne correspond pas à la durée totale de "
                  u"ses fils numéro ");
TS_RESOURCESTRING(RS_PPCorrectionDureePere,
                  u"Correction durée du ProfesseurPrevisionnel père numéro ");
TS_RESOURCESTRING(RS_PPDoublon,
                  u"Doublon de professeur prévisionnel, prof souhaité (renseigné) déjà présent "
                  u"pour l'alignement matière numéro ");
TS_RESOURCESTRING(RS_PPSuppression, u"Suppression du ProfesseurPrevisionnel numéro ");
TS_RESOURCESTRING(RS_APMatiere,
                  u"NumeroMatiere <> du service previsionnel pour le AlignementPrevisionnel Numéro "
                  u"= ");
TS_RESOURCESTRING(RS_APCouleur, u"Couleur incorrect pour le AlignementPrevisionnel Numéro = ");
TS_RESOURCESTRING(RS_APSansCours,
                  u"AlignementPrevisionnel fantôme (utilisé par aucun cours prévisionnel) Numéro "
                  u"= ");
TS_RESOURCESTRING(RS_APSansService,
                  u"AlignementPrevisionnel fantôme (utilisé par aucun service prévisionnel) "
                  u"Numéro = ");
TS_RESOURCESTRING(RS_AMPFantome, u"AlignementMatierePrevisionnel fantôme");
TS_RESOURCESTRING(RS_AMPSansProfesseur,
                  u"Pas de ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel numéro = ");
TS_RESOURCESTRING(RS_AMPCorrectionProfesseur,
                  u"Correction Ajout ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel "
                  u"numéro = ");
TS_RESOURCESTRING(RS_AMPSuppression, u"Suppression de l'AlignementMatierePrevisionnel numéro = ");
TS_RESOURCESTRING(RS_SCPSansService,
                  u"Aucun service prev associé à la StructureClassePrev numéro ");
TS_RESOURCESTRING(RS_SCPDedoublee,
                  u"La structure dedoublée n'a pas 2 structures pour la StructureClassePrev  "
                  u"numéro ");
TS_RESOURCESTRING(RS_SCPCorrectionDedoublee,
                  u"Correction nb. strucures ded. pour la StructureClassePrev numéro ");
TS_RESOURCESTRING(RS_SCPRegroupement,
                  u"Incohérence dans le regroupement pour la StructureClassePrev numéro ");
TS_RESOURCESTRING(RS_SCPCorrectionRegroupement,
                  u"Suppression du regroupement pour la StructureClassePrev numéro  ");
// Used when the service throws while undoing a grouping; the structure is still there at that
// point.
TS_RESOURCESTRING(RS_SCPEchecRegroupement,
                  u"Echec de la correction du regroupement pour la StructureClassePrev numéro  ");
TS_RESOURCESTRING(RS_SCPSuppression, u"Suppression de la StructureClassePrev numéro ");
// The arguments are the forecast class first, then the subject relation; Tester formats one such
// line for each relation without a service.
TS_RESOURCESTRING(RS_RCPMSansService,
                  u"Aucun service de la classe prev n°%d n'est rattaché à la RelationMatiereMef "
                  u"n°%d");
TS_RESOURCESTRING(RS_RCPMCreation,
                  u"Création service manquants pour la RelationClassePrevMef numéro ");
TS_RESOURCESTRING(RS_RCPMImpossible,
                  u"Correction impossible pour la RelationClassePrevMef numéro ");
TS_RESOURCESTRING(RS_RSSCPService,
                  u"NumeroService incorrect pour le RelationStructureServiceClassePrev numéro ");

namespace verif_prev_detail {

// The no-colour value of the platform's colour type.
constexpr TColor KSansCouleur = TColor(0x1FFFFFFF);

// Appends the number at the very end, which is why the resource strings used with it finish with a
// blank.
UString AvecNumero(const TChaineRessource& ATexte, uint32_t ANumero) {
  return Charger(ATexte) + NumeroTexte(ANumero);
}

// A check that reports AEstFaute's text on the article; deleting when
// derived from a deletion rule.
template <class TBase>
class TVerificationSimple : public TBase {
 public:
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    // A record that passes must leave no error from the one before.
    AErreur.reset();
    // Existence is tested first, so EstFaute and Texte may read the record directly. A number
    // whose record has gone counts as no fault.
    if (!this->FXiObj->ArticleExiste(ANumeroArticle) || !EstFaute(ANumeroArticle)) return;
    AErreur = this->GenerationErreurStandard(Texte(ANumeroArticle), ANumeroArticle);
  }

 protected:
  // May also store what the correction will need, as the duration checks do, so it is more than a
  // plain question. Texte is called after it, and only when it returned true.
  virtual bool EstFaute(uint32_t ANumeroArticle) = 0;
  virtual UString Texte(uint32_t ANumeroArticle) = 0;
};

// The first attempt repairs and tests again; a later one deletes through
// Supprimer, with its text.
class TVerificationDeuxTemps : public TVerificationSimple<TVerificationArticleSco> {
 public:
  TS_CLASSE(TVerificationDeuxTemps, TVerificationArticleSco)
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // From here AErreur carries the account of the correction, no longer the fault that led to it.
    AErreur.reset();
    // Attempt 1 repairs and any other count deletes. A wrong duration is thus rewritten at attempt
    // 1; if the test still fails, attempt 2 removes the record.
    if (AOptions.NbCorrections == 1) {
      // Set before the repair and whatever its outcome, so even a repair that reports failure
      // leaves the request to go on in place.
      AOptions.Continuer = true;
      Reparer(ANumeroArticle, AErreur);
      return;
    }
    // Nothing is left to test once the record is deleted, so the sequence is marked as interrupted
    // and Continuer is not set.
    AOptions.SetInterrompu(true);
    AErreur = Nouveau<TErreur>(Supprimer(ANumeroArticle));
  }

 protected:
  // Must put the account of the repair in AErreur, which is empty on entry, and leave the record
  // in place for the next test.
  virtual void Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) = 0;
  // Deletes the record and returns the text to report. The text is built from the number alone, so
  // it can be composed after the record has gone.
  virtual UString Supprimer(uint32_t ANumeroArticle) = 0;
};

using TSuppressionSimple = TVerificationSimple<TVerificationArticleScoCorrectionSuppression>;

// --- Forecast teachers.

class TVerificationProfPrev : public TSuppressionSimple {
 public:
  TS_CLASSE(TVerificationProfPrev, TVerificationArticleScoCorrectionSuppression)
  UString SupprimerArticle(uint32_t ANumeroArticle) override {
    // Replaces the inherited deletion by that of the service, for all the checks derived from this
    // class.
    ServiceRequis<IServiceProfesseurPrevisionnel>(FBaseXi)->Supprimer(ANumeroArticle);
    return AvecNumero(RS_PPSuppression, ANumeroArticle);
  }

 protected:
  // Returns a copy, which stays usable if the table changes afterwards.
  TypeProfesseurPrevisionnel Prof(uint32_t n) const {
    return FBaseSco->XiProfesseurPrevisionnel()->Article(n);
  }
  // A father has no mark of its own: it is a teacher whose NumeroAlignementMatiere is 0. Teacher 7
  // with 0 there and no relation as father is at fault; teacher 8 with member 3 is not, and its
  // relations are not even read.
  bool PereSansFils(uint32_t n) const {
    return Prof(n).NumeroAlignementMatiere == 0 &&
           FBaseSco->XiRelationProfesseurPrevisionnel()->RelationsDuPere(n).empty();
  }
};

// Shares its condition with the check on the relations of a father, and differs from it by the
// text; a change to PereSansFils affects both.
class TVerificateurRegroupementDeProfesseurPrevisionnel : public TVerificationProfPrev {
 public:
  TS_CLASSE(TVerificateurRegroupementDeProfesseurPrevisionnel, TVerificationProfPrev)

 protected:
  bool EstFaute(uint32_t n) override { return PereSansFils(n); }
  UString Texte(uint32_t n) override { return AvecNumero(RS_PPPereFantome, n); }
};

class TVerificateurRelationDeProfesseurPrevisionnelPere : public TVerificationProfPrev {
 public:
  TS_CLASSE(TVerificateurRelationDeProfesseurPrevisionnelPere, TVerificationProfPrev)

 protected:
  bool EstFaute(uint32_t n) override { return PereSansFils(n); }
  UString Texte(uint32_t n) override { return AvecNumero(RS_PPPereSansFils, n); }
};

// A teacher of a subject member counts a duration of its alignment's
// course; a father the sum of its sons'.
template <bool APere>
class TVerificationDureeProfPrev : public TVerificationDeuxTemps {
 protected:
  // Computes the expected duration into FDuree and compares. The value is kept because Reparer
  // writes that same one.
  bool EstFaute(uint32_t n) override {
    const TypeProfesseurPrevisionnel p = FBaseSco->XiProfesseurPrevisionnel()->Article(n);
    // Splits the table between the two instantiations. With number 0, the father version goes on
    // and the other stops; with number 12 it is the reverse, so each teacher is judged by one of
    // them.
    if ((p.NumeroAlignementMatiere == 0) != APere) return false;
    // The object serves several records, and the sum below adds to what is there, so it must start
    // from an empty duration each time.
    FDuree = TypeDuree();
    if constexpr (APere) {
      TXiRelationProfesseurPrevisionnel* r = FBaseSco->XiRelationProfesseurPrevisionnel();
      for (uint32_t l : r->RelationsDuPere(n)) {
        TypeProfesseurPrevisionnel f;
        // A relation whose son cannot be read adds nothing. Sons of 2 h and 3 h give 5 h; if the
        // second is missing, the father is expected to have 2 h.
        if (FBaseSco->XiProfesseurPrevisionnel()->Lire(r->Article(l).NumeroFils, f))
          FDuree.Inc(f.Duree);
      }
    } else {
      TRequetesPrevisionnels* q = FBaseSco->RequetesPrevisionnels();
      // A single course gives the duration here: the one found for the subject member, with no
      // summing over several.
      FDuree = q->GetDureeCoursPrevisionnel(
          q->CoursPrevisionnelDAlignementMatiere(p.NumeroAlignementMatiere), false);
    }
    // A duration too long is as much a fault as one too short. A father without sons is compared
    // with the empty duration.
    return !(p.Duree == FDuree);
  }
  UString Texte(uint32_t n) override { return AvecNumero(APere ? RS_PPDureePere : RS_PPDuree, n); }
  void Reparer(uint32_t n, IPtr<IErreur>& AErreur) override {
    // FDuree is the value left by EstFaute for this same teacher. Calling this without that test
    // would write the duration of another record, or an empty one.
    ServiceRequis<IServiceProfesseurPrevisionnel>(FBaseXi)->InitialiserDuree(n, FDuree);
    AErreur =
        Nouveau<TErreur>(AvecNumero(APere ? RS_PPCorrectionDureePere : RS_PPCorrectionDuree, n));
  }
  // Reached when the duration is still wrong after it was rewritten; the whole teacher goes, not
  // just the duration.
  UString Supprimer(uint32_t n) override {
    ServiceRequis<IServiceProfesseurPrevisionnel>(FBaseXi)->Supprimer(n);
    return AvecNumero(RS_PPSuppression, n);
  }

 private:
  // Expected duration of the last teacher tested; a record refused by the filter at the top of
  // EstFaute leaves it unchanged.
  TypeDuree FDuree;
};

// Judges the teachers attached to a subject member; the instantiation with true, below, judges the
// fathers.
class TVerificateurDureeDeProfesseurPrevisionnel : public TVerificationDureeProfPrev<false> {
 public:
  TS_CLASSE(TVerificateurDureeDeProfesseurPrevisionnel, TVerificationDeuxTemps)
};
class TVerificateurDureePereDeProfesseurPrevisionnel : public TVerificationDureeProfPrev<true> {
 public:
  TS_CLASSE(TVerificateurDureePereDeProfesseurPrevisionnel, TVerificationDeuxTemps)
};

// Two teachers of one subject member wishing the same teacher: the first
// met goes.
class TVerificateurDoublonDeProfesseurPrevisionnel : public TVerificationProfPrev {
 public:
  TS_CLASSE(TVerificateurDoublonDeProfesseurPrevisionnel, TVerificationProfPrev)

 protected:
  bool EstFaute(uint32_t n) override {
    const TypeProfesseurPrevisionnel p = Prof(n);
    // Both zeros must be excluded. Without the second test, two teachers of one member who wish
    // nobody would count as doubles, since 0 equals 0.
    if (p.NumeroAlignementMatiere == 0 || p.NumeroProfSouhaite == 0) return false;
    // Compares within one subject member. If teachers 4 and 6 of member 9 both wish teacher 31,
    // the one tested first is at fault; once it is deleted the other has no partner left and
    // passes. The same wish in another member is accepted.
    for (uint32_t a : FBaseSco->XiProfesseurPrevisionnel()->ListerParAlignementMatiere(
             p.NumeroAlignementMatiere))
      if (a != n && Prof(a).NumeroProfSouhaite == p.NumeroProfSouhaite) return true;
    return false;
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_PPDoublon, n); }
};

// --- Forecast alignments.

// Deleted through their service, which takes their course with them.
class TSuppressionAlignementPrev : public TSuppressionSimple {
 public:
  TS_CLASSE(TSuppressionAlignementPrev, TVerificationArticleScoCorrectionSuppression)
  UString SupprimerArticle(uint32_t ANumeroArticle) override {
    ServiceRequis<IServiceAlignementPrevisionnel>(FBaseXi)->Supprimer(ANumeroArticle);
    // The shared text for a completed deletion, without a number, unlike the deletions of teachers
    // and structures.
    return Charger(RS_VerifSuppressionEffectuee);
  }
};

class TVerificationAlignementPrev : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificationAlignementPrev, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeAlignementPrevisionnel a;
    // Unlike the deletion checks above, existence is tested by the read itself, which also fills
    // the copy handed to EstFaute.
    if (!FBaseSco->XiAlignementPrevisionnel()->Lire(ANumeroArticle, a)) return;
    // With several services there is no single subject to compare with, so neither subject nor
    // colour is judged. An alignment without a service also passes here; the check on use by
    // services reports that one.
    const std::vector<uint32_t> s =
        FBaseSco->XiServicePrevisionnel()->ListerParAlignement(ANumeroArticle);
    // Only an alignment of exactly one service.
    if (s.size() != 1) return;
    // Must be set before EstFaute, which compares with it, and is read again by CorrigerArticle
    // when the subject is corrected.
    FNumeroMatiere = FBaseSco->XiServicePrevisionnel()->Article(s.front()).NumeroMatiere;
    if (EstFaute(a))
      AErreur = GenerationErreurStandard(AvecNumero(Texte(), ANumeroArticle), ANumeroArticle);
  }

 protected:
  virtual bool EstFaute(const TypeAlignementPrevisionnel& AAlignement) = 0;
  virtual const TChaineRessource& Texte() = 0;
  // Subject of the single service of the last alignment that got past the filters in Tester; 0
  // until then.
  uint32_t FNumeroMatiere = 0;
};

class TVerificateurCoherenceMatiereDAlignementPrevisionnel : public TVerificationAlignementPrev {
 public:
  TS_CLASSE(TVerificateurCoherenceMatiereDAlignementPrevisionnel, TVerificationAlignementPrev)
  void CorrigerArticle(void* AArticle) override {
    // Changes the record it is handed and stores nothing itself. The untyped pointer is cast
    // without a check, so this class must stay declared on the table of the alignments.
    static_cast<TypeAlignementPrevisionnel*>(AArticle)->NumeroMatiere = FNumeroMatiere;
  }

 protected:
  bool EstFaute(const TypeAlignementPrevisionnel& a) override {
    return a.NumeroMatiere != FNumeroMatiere;
  }
  const TChaineRessource& Texte() override { return RS_APMatiere; }
};

class TVerificateurCoherenceCouleurDAlignementPrevisionnel : public TVerificationAlignementPrev {
 public:
  TS_CLASSE(TVerificateurCoherenceCouleurDAlignementPrevisionnel, TVerificationAlignementPrev)
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeAlignementPrevisionnel*>(AArticle)->Couleur = KSansCouleur;
  }

 protected:
  // Colour is judged here for alignments of one service, which must have none; an alignment of two
  // or more may keep its colour, as Tester returns before this call.
  bool EstFaute(const TypeAlignementPrevisionnel& a) override { return a.Couleur != KSansCouleur; }
  const TChaineRessource& Texte() override { return RS_APCouleur; }
};

class TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel
    : public TSuppressionAlignementPrev {
 public:
  TS_CLASSE(TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel,
            TVerificationArticleScoCorrectionSuppression)

 protected:
  bool EstFaute(uint32_t n) override {
    // The search is made on the alignment, with 0 given for the service, and a result of 0 means
    // that no course was found.
    return FBaseSco->XiCoursPrevisionnel()->ChercherParServiceEtAlignement(0, n) == 0;
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_APSansCours, n); }
};

class TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel
    : public TSuppressionAlignementPrev {
 public:
  TS_CLASSE(TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel,
            TVerificationArticleScoCorrectionSuppression)

 protected:
  bool EstFaute(uint32_t n) override {
    // One service is enough to keep the alignment; the checks on subject and colour take over from
    // exactly one.
    return FBaseSco->XiServicePrevisionnel()->NombreParAlignement(n) == 0;
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_APSansService, n); }
};

// --- Subject members of the alignments.

class TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel
    : public TSuppressionSimple {
 public:
  TS_CLASSE(TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel,
            TVerificationArticleScoCorrectionSuppression)

 protected:
  bool EstFaute(uint32_t n) override {
    // This class does not redefine SupprimerArticle, so the member goes by the inherited deletion,
    // whereas the check that follows deletes through the service of the members.
    return FBaseSco->XiServicePrevisionnel()->NombreParAlignementMatiere(n) == 0;
  }
  UString Texte(uint32_t) override { return Charger(RS_AMPFantome); }
};

class TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel
    : public TVerificationDeuxTemps {
 public:
  TS_CLASSE(TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel,
            TVerificationDeuxTemps)

 protected:
  bool EstFaute(uint32_t n) override {
    // One teacher is enough, whether or not a wish is filled in on it.
    return FBaseSco->XiProfesseurPrevisionnel()->ListerParAlignementMatiere(n).empty();
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_AMPSansProfesseur, n); }
  void Reparer(uint32_t n, IPtr<IErreur>& AErreur) override {
    // The member does not lead straight to the course: its alignment is read first, then the
    // course is looked up from that alignment.
    const uint32_t a = FBaseSco->XiAlignementMatierePrevisionnel()->Article(n).NumeroAlignementPrev;
    uint32_t LCree = 0;
    // Creates the missing teacher on the member and on the course of its alignment. If the lookup
    // finds no course, its 0 is passed on as it is. The number put in LCree is not needed, as the
    // next test lists the teachers again.
    ServiceRequis<IServiceProfesseurPrevisionnel>(FBaseXi)->Creer(
        n, FBaseSco->XiCoursPrevisionnel()->ChercherParServiceEtAlignement(0, a), 0, LCree);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_AMPCorrectionProfesseur, n));
  }
  UString Supprimer(uint32_t n) override {
    // Second attempt: the member still has no teacher after the creation, so the member itself is
    // removed.
    ServiceRequis<IServiceAlignementMatierePrevisionnel>(FBaseXi)->Supprimer(n);
    return AvecNumero(RS_AMPSuppression, n);
  }
};

// --- Class structures.

class TVerificationStructureClassePrev : public TVerificationDeuxTemps {
 public:
  TS_CLASSE(TVerificationStructureClassePrev, TVerificationDeuxTemps)

 protected:
  // Asks for the service at each use, so the check holds no reference to it between two records.
  IPtr<IServiceStructureClassePrev> Structures() {
    return ServiceRequis<IServiceStructureClassePrev>(FBaseXi);
  }
  // Common second step of the checks on split structures and on groupings: if the repair did not
  // hold, the structure goes.
  UString Supprimer(uint32_t n) override {
    Structures()->Supprimer(n);
    return AvecNumero(RS_SCPSuppression, n);
  }
  TypeStructureClassePrev Structure(uint32_t n) const {
    return FBaseSco->XiStructureClassePrev()->Article(n);
  }
  // The link between structures and services is a table of its own; the structure record does not
  // list its services.
  std::vector<uint32_t> ServicesDe(uint32_t n) const {
    return FBaseSco->XiRelationStructureServiceClassePrev()->ListerServices(n);
  }
};

// Deletes at the first correction, with no repair step, because the structure has no service from
// which anything could be rebuilt. It therefore derives from the simple deletion and not from
// TVerificationStructureClassePrev.
class TVerificateurServiceStructureClassePrev : public TSuppressionSimple {
 public:
  TS_CLASSE(TVerificateurServiceStructureClassePrev, TVerificationArticleScoCorrectionSuppression)
  UString SupprimerArticle(uint32_t ANumeroArticle) override {
    ServiceRequis<IServiceStructureClassePrev>(FBaseXi)->Supprimer(ANumeroArticle);
    return AvecNumero(RS_SCPSuppression, ANumeroArticle);
  }

 protected:
  bool EstFaute(uint32_t n) override {
    // Counts the links and does not look at the services behind them, which the check on the
    // relation table judges.
    return FBaseSco->XiRelationStructureServiceClassePrev()->ListerServices(n).empty();
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_SCPSansService, n); }
};

class TVerificateurNbStructuresDedStructureClassePrev : public TVerificationStructureClassePrev {
 public:
  TS_CLASSE(TVerificateurNbStructuresDedStructureClassePrev, TVerificationStructureClassePrev)

 protected:
  bool EstFaute(uint32_t n) override {
    const TypeStructureClassePrev s = Structure(n);
    // The count is imposed on the split kind alone. A split structure with 1 or 3 is at fault and
    // is brought to 2; with any other GenreDuree the same counts pass.
    return s.GenreDuree == gdpDedoublee && s.NombreStructures != 2;
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_SCPDedoublee, n); }
  void Reparer(uint32_t n, IPtr<IErreur>& AErreur) override {
    // The kind is kept and the count is made to follow it, not the other way round.
    Structures()->ModifierNombreStructures(n, 2);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SCPCorrectionDedoublee, n));
  }
};

class TVerificateurRegroupementStructureClassePrev : public TVerificationStructureClassePrev {
 public:
  TS_CLASSE(TVerificateurRegroupementStructureClassePrev, TVerificationStructureClassePrev)

 protected:
  bool EstFaute(uint32_t n) override {
    const std::vector<uint32_t> s = ServicesDe(n);
    // A structure with no service or a single one is not a grouping and passes at once. The size
    // is tested first, so the structure is read for its GenreDuree only when there are at least
    // two services to compare.
    return s.size() > 1 &&
           !FBaseSco->RequetesPrevisionnels()->SontServicesRegroupables(s, Structure(n).GenreDuree);
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_SCPRegroupement, n); }
  void Reparer(uint32_t n, IPtr<IErreur>& AErreur) override {
    // A failure of the service becomes a text instead of ending the verification. The caller has
    // already asked to go on, so the structure is tested again, and deleted at the next attempt if
    // the grouping is still incoherent.
    try {
      Structures()->SupprimerLeRegroupement(n);
      AErreur = Nouveau<TErreur>(AvecNumero(RS_SCPCorrectionRegroupement, n));
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(AvecNumero(RS_SCPEchecRegroupement, n));
    }
  }
};

// --- Relations.

// Every active relation of the MEF without daughters (a daughter or a
// relation never divided) has a service of the forecast class.
class TVerificateurServicesPrevSelonMef : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurServicesPrevSelonMef, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The list outlives the call, as Corriger reads it. Clearing it before the first return
    // ensures that a record that cannot be read does not keep the relations of the previous one.
    FRelationsMatiereMef.clear();
    TypeRelationClassePrevMEF r;
    if (!FBaseSco->XiRelationClassePrevMEF()->Lire(ANumeroArticle, r)) return;
    TXiRelationMatiereMEF* m = FBaseSco->XiRelationMatiereMEF();
    // Starts from the subjects that the MEF requires and looks for a service for each, so a
    // service that matches no relation goes unnoticed here.
    for (uint32_t x : m->ListerParMEF(r.NumeroMEF)) {
      const TypeRelationMatiereMEF& y = m->Article(x);
      // A mother with daughters leaves its services to them.
      if (y.Desactivee || FBaseSco->XiRelationRelationsMatiereMEF()->NombreFilles(x) != 0) continue;
      bool LRattachee = false;
      // The services linked to a relation may belong to any forecast class, so each is read to
      // keep those of the class of this record. Linked services that cannot be read do not count.
      for (uint32_t s : FBaseSco->XiRelationServicePrevisionnelMatiereMEF()->ListerServices(x)) {
        TypeServicePrevisionnel z;
        if (FBaseSco->XiServicePrevisionnel()->Lire(s, z) &&
            z.NumeroClassePrev == r.NumeroClassePrev)
          LRattachee = true;
      }
      // Example: class 4 needs relations 11, 12 and 15, and has a service for 12 alone; 11 and 15
      // are kept, in the order of the table listing.
      if (!LRattachee) FRelationsMatiereMef.push_back(x);
    }
    if (FRelationsMatiereMef.empty()) return;
    UString LTexte;
    // One error groups all the missing relations, one per line; as the break comes before each
    // line, the text also begins with one.
    for (uint32_t x : FRelationsMatiereMef)
      LTexte += u"\r\n" + Format(RS_RCPMSansService, {r.NumeroClassePrev, x});
    AErreur = GenerationErreurStandard(LTexte, ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // Same two steps as TVerificationDeuxTemps, but the second gives up instead of deleting, hence
    // a Corriger of its own.
    if (AOptions.NbCorrections > 1) {
      // The record stays.
      AOptions.SetInterrompu(true);
      AErreur = Nouveau<TErreur>(AvecNumero(RS_RCPMImpossible, ANumeroArticle));
      return;
    }
    // The class is read again, since Tester keeps the list of relations but not the record.
    const uint32_t k =
        FBaseSco->XiRelationClassePrevMEF()->Article(ANumeroArticle).NumeroClassePrev;
    IPtr<IServiceServicePrevisionnel> LServices =
        ServiceRequis<IServiceServicePrevisionnel>(FBaseXi);
    // Listed by Tester before the services change.
    const std::vector<uint32_t> LRelations = FRelationsMatiereMef;
    // Creates one service per relation listed. The loop runs on a local copy, so it does not
    // depend on the member staying unchanged while the services are created.
    for (uint32_t x : LRelations) {
      uint32_t LCree = 0;
      // LCree receives the number created and is not used: the next test finds the new services
      // through the relation table.
      LServices->CreerSelonRelationMatiereMEFPourClassePrev(x, k, false, LCree);
    }
    AErreur = Nouveau<TErreur>(AvecNumero(RS_RCPMCreation, ANumeroArticle));
    // Asks for another test, which rebuilds the list from the tables. If a relation still has no
    // service, the attempt after this one reports that correction is impossible.
    AOptions.Continuer = true;
  }

 private:
  // Subject relations left without a service by the last Tester; Corriger is meaningful only after
  // it, for the same record.
  std::vector<uint32_t> FRelationsMatiereMef;
};

class TVerificateurServicePrevDeRelationStructureServiceClassePrev : public TSuppressionSimple {
 public:
  TS_CLASSE(TVerificateurServicePrevDeRelationStructureServiceClassePrev,
            TVerificationArticleScoCorrectionSuppression)

 protected:
  bool EstFaute(uint32_t n) override {
    // Judges the service at the other end of the link. The correction deletes the link, and leaves
    // the deletion of the structure to the check that finds it without services.
    const uint32_t s = FBaseSco->XiRelationStructureServiceClassePrev()->Article(n).NumeroService;
    TXiServicePrevisionnel* t = FBaseSco->XiServicePrevisionnel();
    // The service must satisfy EstPereActifAvecDuree to be linked to a structure. A service that
    // does not exist is no fault for this check; the field rule on NumeroService in the
    // declaration concerns that number.
    return t->ArticleExiste(s) && !t->EstPereActifAvecDuree(s);
  }
  UString Texte(uint32_t n) override { return AvecNumero(RS_RSSCPService, n); }
};

// --- Declarations.

template <class T>
constexpr TFabriqueVerification F = &FabriquerVerification<T>;

// Gives the name of the verifier, the table it covers, the rules on fields and the checks, in that
// order. The other declarations have the same form.
const TDeclarationVerificateur& VerificateurProfesseurPrevisionnel() {
  // A local static is built at the first call, not at program start, so it does not depend on the
  // order in which files are initialised. Each function below does the same.
  static const TDeclarationVerificateur d{
      u"TVerificateurProfesseurPrevisionnel",
      u"TXiProfesseurPrevisionnel",
      {Suppression(u"NumeroAlignementMatiere"), Modification(u"NumeroProfSouhaite"),
       Modification(u"NumeroProfPropose"), Modification(u"NumeroDiscipline")},
      {F<TVerificateurRegroupementDeProfesseurPrevisionnel>,
       F<TVerificateurDureeDeProfesseurPrevisionnel>,
       F<TVerificateurRelationDeProfesseurPrevisionnelPere>,
       F<TVerificateurDureePereDeProfesseurPrevisionnel>,
       F<TVerificateurDoublonDeProfesseurPrevisionnel>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurProfesseurPrevisionnel);

// Lists the two checks that modify the alignment before the two that delete it. NumeroMatiere is
// the one field rule here with a second argument, MatiereReservee.
const TDeclarationVerificateur& VerificateurAlignementPrevisionnel() {
  static const TDeclarationVerificateur d{
      u"TVerificateurAlignementPrevisionnel",
      u"TXiAlignementPrevisionnel",
      {Modification(u"NumeroMatiere", &MatiereReservee)},
      {F<TVerificateurCoherenceMatiereDAlignementPrevisionnel>,
       F<TVerificateurCoherenceCouleurDAlignementPrevisionnel>,
       F<TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel>,
       F<TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurAlignementPrevisionnel);

const TDeclarationVerificateur& VerificateurAlignementMatierePrevisionnel() {
  static const TDeclarationVerificateur d{
      u"TVerificateurAlignementMatierePrevisionnel",
      u"TXiAlignementMatierePrevisionnel",
      {Suppression(u"NumeroMatiere"), Suppression(u"NumeroAlignementPrev")},
      {F<TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel>,
       F<TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurAlignementMatierePrevisionnel);

// The empty last list is deliberate in form: this table has a field rule and no check of its own,
// so a check to be added goes there.
const TDeclarationVerificateur& VerificateurClassePrev() {
  static const TDeclarationVerificateur d{
      u"TVerificateurClassePrev", u"TXiClassePrev", {Modification(u"NumeroNiveau")}, {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurClassePrev);

// The check for a structure without services comes first, ahead of the two that can repair a
// structure.
const TDeclarationVerificateur& VerificateurStructureClassePrev() {
  static const TDeclarationVerificateur d{u"TVerificateurStructureClassePrev",
                                          u"TXiStructureClassePrev",
                                          {Modification(u"NumeroDiscipline")},
                                          {F<TVerificateurServiceStructureClassePrev>,
                                           F<TVerificateurNbStructuresDedStructureClassePrev>,
                                           F<TVerificateurRegroupementStructureClassePrev>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurStructureClassePrev);

// Both ends of the relation have a rule; the single check then deals with the services that the
// pair of class and MEF calls for.
const TDeclarationVerificateur& VerificateurRelationClassePrevMEF() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationClassePrevMEF",
      u"TXiRelationClassePrevMEF",
      {Suppression(u"NumeroClassePrev"), Suppression(u"NumeroMEF")},
      {F<TVerificateurServicesPrevSelonMef>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationClassePrevMEF);

// The rules cover the two numbers of the link, and the check covers the nature of the service,
// which a rule on the number alone does not express.
const TDeclarationVerificateur& VerificateurRelationStructureServiceClassePrev() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationStructureServiceClassePrev",
      u"TXiRelationStructureServiceClassePrev",
      {Suppression(u"NumeroStructure"), Suppression(u"NumeroService")},
      {F<TVerificateurServicePrevDeRelationStructureServiceClassePrev>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationStructureServiceClassePrev);

// A pure link between a father service and a son service: rules on both numbers, no further check.
const TDeclarationVerificateur& VerificateurRelationServicesPrevisionnels() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationServicesPrevisionnels",
      u"TXiRelationServicesPrevisionnels",
      {Suppression(u"NumeroServicePere"), Suppression(u"NumeroServiceFils")},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationServicesPrevisionnels);

// These relations feed RelationsDuPere, so the checks on father teachers and the sum of their
// sons' durations depend on what remains in this table.
const TDeclarationVerificateur& VerificateurRelationProfesseurPrevisionnel() {
  static const TDeclarationVerificateur d{u"TVerificateurRelationProfesseurPrevisionnel",
                                          u"TXiRelationProfesseurPrevisionnel",
                                          {Suppression(u"NumeroPere"), Suppression(u"NumeroFils")},
                                          {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationProfesseurPrevisionnel);

// Ties a name of its own to the check on split structures, apart from the full list of the
// verifier; renaming the verifier or the check class must be carried over here.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurStructureClassePrev,
                               VerifierNbStructuresDedStructureClassePrev,
                               TVerificateurNbStructuresDedStructureClassePrev);

}  // namespace verif_prev_detail

}  // namespace tessaron
