// The verifiers of the class structure and of the groups: classes, class
// parts, partitions, the links between parts, groups and their components.
// The repairs go through the structure services, so that their cascades
// apply.
#include <algorithm>
#include <map>
#include <set>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/timetable/ExceptionsSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_MaquetteReleve.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesDivers.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Texts with one %d receive only the article number. Texts with several placeholders are filled in
// the order in which Format receives its arguments, so moving a placeholder here means moving the
// argument at the call too.
TS_RESOURCESTRING(RS_ClasseDoublonHistorique,
                  u"Erreur doublon sur le nom classe historique/classe");
TS_RESOURCESTRING(RS_ClasseCalendrier,
                  u"NumeroCalendrier incorrect pour la classe %d (calendrier %d)");
TS_RESOURCESTRING(RS_ClasseExisteSansEspace, u"La classe numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_ClasseContientEspaces, u"Le nom de la classe numéro %d contient des espaces");
TS_RESOURCESTRING(RS_ClasseCorrectionNom, u"Correction Nom pour la classe numéro %d");
TS_RESOURCESTRING(RS_ClasseSuppression, u"Suppression de la Classe numéro %d");
// The arguments are the class number, then the count of periods that have no link. A class 12
// linked to one of three periods is reported with 12 and 2.
TS_RESOURCESTRING(RS_ClassePeriodesManquantes,
                  u"RelationPeriodeNotationClasse manquante pour la classe %d sur %d période(s))");
TS_RESOURCESTRING(RS_ClasseCompletionPeriodes, u"Complétion des périodes pour la classe %d");
TS_RESOURCESTRING(RS_PartieClasseParDefaut,
                  u"NumeroClasse incorrect pour la PartieDeClasse numéro %d");
TS_RESOURCESTRING(RS_PartiePartition,
                  u"NumeroPartition incorrect pour la PartieDeClasse numéro %d");
TS_RESOURCESTRING(RS_PartieGeneration,
                  u"GenerationAutomatique incorrect pour la PartieDeClasse numéro %d");
TS_RESOURCESTRING(RS_PartieGaevLienEnTrop,
                  u"Les parties %s et %s sont liées alors qu'elles appartiennent à la même "
                  u"partition GAEV.");
TS_RESOURCESTRING(RS_PartieGaevLienManquant,
                  u"La partie GAEV %s n'est pas liée à la partie %s qui n'apartient pas à la même "
                  u"partition.");
TS_RESOURCESTRING(RS_PartieGaevLienFacultatif,
                  u"La partie GAEV %s est liée à la partie %s qui n'apartient pas à la même "
                  u"partition, mais ce lien n'est pas obligatoire.");
TS_RESOURCESTRING(RS_PartieGaevCorrectionLiens,
                  u"Correction des liens de parties pour la partie GAEV");
// This text ends with a separator because the part's name is appended to it directly, without
// Format. The two texts about several partitions work the same way, with a list of class names
// joined by commas.
TS_RESOURCESTRING(RS_PartieMvSansEleve, u"Partie générée pour Mv sans élève : ");
TS_RESOURCESTRING(RS_PartieSuppression, u"Suppression de la PartieDeClasse numéro %d");
TS_RESOURCESTRING(RS_PartitionsMalvero,
                  u"Plusieurs partitions MALVERO NON GAEV pour les classes : ");
TS_RESOURCESTRING(RS_PartitionsSconet, u"Plusieurs partitions Sconet pour les classes : ");
TS_RESOURCESTRING(RS_LienPartiesClasses,
                  u"NumeroPartie1 et NumeroPartie2 ne sont pas issues de la même classe pour la "
                  u"RelationPartiesDeClasse numéro %d");
TS_RESOURCESTRING(RS_LienReciprocite,
                  u"Erreur de réciprocité pour la RelationPartiesDeClasse numéro %d");
TS_RESOURCESTRING(RS_LienCorrectionReciprocite,
                  u"Correction réciprocité pour le RelationPartiesDeClasse numéro %d");
TS_RESOURCESTRING(RS_LienSuppression, u"Suppression du RelationPartiesDeClasse numéro %d");
TS_RESOURCESTRING(RS_GroupeNomKIVExiste, u"Le NomKIV du groupe numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_GroupeNomKIVEspaces, u"Le NomKIV du groupe numéro %d contient des espaces");
TS_RESOURCESTRING(RS_GroupeNomKIVCorrection, u"Correction NomKIV pour groupe numéro %d");
TS_RESOURCESTRING(RS_GroupeNomMALVEROExiste,
                  u"Le NomMALVERO du groupe numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_GroupeNomMALVEROEspaces,
                  u"Le NomMALVERO du groupe numéro %d contient des espaces");
TS_RESOURCESTRING(RS_GroupeNomMALVEROCorrection, u"Correction NomMALVERO pour groupe numéro %d");
TS_RESOURCESTRING(RS_GroupeSuppression, u"Suppression du groupe numéro %d");
TS_RESOURCESTRING(RS_GroupeGenreNotation, u"GenreNotationCalculee incorrect du groupe numéro %d");
TS_RESOURCESTRING(RS_GroupeGenreNotationAffecte,
                  u"GenreNotationCalculee affectée au groupe numéro %d");
TS_RESOURCESTRING(RS_GroupeContrat,
                  u"NumeroContrat incorrect vis à vis des composants du groupe numéro %d");
TS_RESOURCESTRING(RS_GroupePartiesLiees, u"Présence de partie liées pour le groupe %d (nom=%s)");
TS_RESOURCESTRING(RS_GroupeCorrectionPartiesLiees,
                  u"Correction parties liées pour le groupe %d (nom=%s)");
TS_RESOURCESTRING(RS_GroupeCoursHistorique,
                  u"TODO: service permettant corrections cours historiques");
TS_RESOURCESTRING(RS_GroupeNonGereParMalvero, u"Le nom du groupe n'est pas géré par Malvero");
// The group's NomKIV comes first, then the name of the component. That second name may be empty
// when the component's record cannot be read.
TS_RESOURCESTRING(RS_GroupeGaevComposanteNonGaev,
                  u"Groupe GAEV : %s, avec une composante non GAEV :%s");
TS_RESOURCESTRING(RS_ComposanteGenre,
                  u"GenreComposante incorrecte pour le RelationGroupeComposante numéro %d");

namespace {

// Fills the texts whose single placeholder is an article number. A text with more placeholders has
// to go through Format with its full argument list.
UString TexteNumeroStructure(const TChaineRessource& ARessource, uint32_t ANumero) {
  return Format(ARessource, {ANumero});
}

// --- Classes.

class TVerificateurUniciteFonctionnelleDeClasse : public TVerificationArticleSco {
 public:
  // Each tested class is compared with every historical class, one by one. The names are matched
  // by a comparison that sets accents and case aside, so an exact lookup would not find the same
  // duplicates. The scan stops at the first match, which gives one error per class however many
  // historical homonyms exist. No repair is defined here.
  TS_CLASSE(TVerificateurUniciteFonctionnelleDeClasse, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeClasse c;
    if (!FBaseSco->XiClasse()->Lire(ANumeroArticle, c)) return;
    TXiClasseHistorique* h = FBaseSco->XiClasseHistorique();
    for (uint32_t n : h->GetNumerosArticles()) {
      TypeClasseHistorique r;
      if (h->Lire(n, r) && ComparerSansAccentsNiCasse(r.Nom, c.Nom) == 0) {
        AErreur = GenerationErreurStandard(Charger(RS_ClasseDoublonHistorique), ANumeroArticle);
        return;
      }
    }
  }
};

// Picks the readable calendar with the lowest Rang, and on equal ranks keeps the one met first.
// With calendars 4 (rank 2), 7 (rank 1) and 9 (rank 1) met in that order, the result is 7. It
// returns 0 when there is no readable calendar.
uint32_t PremierCalendrierParRang(TBaseXiSco* ABase) {
  uint32_t LPremier = 0, LRang = 0;
  TXiCalendrier* t = ABase->XiCalendrier();
  for (uint32_t n : t->GetNumerosArticles()) {
    TypeCalendrier k;
    // A zero LPremier means that nothing has been kept yet, so the initial zero of LRang is never
    // compared with a real rank. Without that test, a table whose lowest rank is 0 or more would
    // yield no calendar.
    if (t->Lire(n, k) && (LPremier == 0 || k.Rang < LRang)) {
      LPremier = n;
      LRang = k.Rang;
    }
  }
  return LPremier;
}

// A class must refer to an existing calendar, and may have none only while the calendar table is
// empty. The repair gives it the calendar of lowest rank, which is 0 when no calendar can be read,
// the value the test accepts for an empty table.
class TVerificateurCalendrierPreferentielDeClasse
    : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurCalendrierPreferentielDeClasse,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeClasse c;
    // The empty class is a reserved record and is exempt from needing a calendar. A number that
    // cannot be read is passed over as well, since there is nothing to judge.
    if (ANumeroArticle == FBaseSco->XiClasse()->NumeroClasseVide() ||
        !FBaseSco->XiClasse()->Lire(ANumeroArticle, c))
      return;
    const uint32_t k = c.NumeroCalendrierPreferentiel;
    // With three calendars in the table, k = 0 is a fault and k = 12 is a fault only if calendar
    // 12 does not exist. With an empty table, k = 0 is accepted but k = 12 is still a fault.
    const bool LFaute = k != 0 ? !FBaseSco->XiCalendrier()->ArticleExiste(k)
                               : FBaseSco->XiCalendrier()->NbArticles() > 0;
    if (!LFaute) return;
    AErreur =
        GenerationErreurStandard(Format(RS_ClasseCalendrier, {ANumeroArticle, k}), ANumeroArticle);
  }
  // Only the record handed in is changed here; nothing is written to the table by this method. The
  // cast relies on the verifier being declared for TXiClasse, so that the buffer really holds a
  // TypeClasse.
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeClasse*>(AArticle)->NumeroCalendrierPreferentiel =
        PremierCalendrierParRang(FBaseSco);
  }
};

// A key not trimmed: renamed once through the service, deleted at the next
// attempt with every blocking kind forced.
class TVerificationCleSansTrim : public TVerificationArticleSco {
 public:
  // The whole sequence of test, rename and delete lives here. A derived class only says how to
  // read the key, look it up, rename, delete, and which texts to use. It therefore serves classes
  // and both names of the groups with the same rules.
  TS_CLASSE(TVerificationCleSansTrim, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    UString LNom;
    if (!LireCle(ANumeroArticle, LNom)) return;
    const UString LRogne = Rogne(LNom);
    if (LRogne == LNom) return;
    // The lookup changes only the wording, since an untrimmed key is a fault in both cases. If
    // article 12 is "6A " and article 15 is already "6A", the text says that the trimmed name
    // exists; if nobody else holds "6A", it says that the name contains spaces.
    const uint32_t LAutre = Chercher(LRogne);
    AErreur = GenerationErreurStandard(
        TexteNumeroStructure(LAutre != 0 && LAutre != ANumeroArticle ? Existe() : Espaces(),
                             ANumeroArticle),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // NbCorrections tells the attempts apart. The first one renames and sets Continuer, so that
    // the article is looked at again; a later one means the rename did not cure it and goes on to
    // the deletion below.
    if (AOptions.NbCorrections == 1) {
      UString LNom;
      LireCle(ANumeroArticle, LNom);
      // A candidate counts as taken only when another article holds it. The article's own number
      // is excluded, because a lookup that leads back to the article itself is no collision and
      // must not push the name to a needless suffix.
      const UString LLibre = NomLibre(Rogne(LNom),
                                      [&](const UString& s) {
                                        const uint32_t k = Chercher(s);
                                        return k != 0 && k != ANumeroArticle;
                                      },
                                      {.Max = 98, .Accumuler = Accumuler()});
      Renommer(ANumeroArticle, LLibre);
      AErreur = Nouveau<TErreur>(TexteNumeroStructure(Correction(), ANumeroArticle));
      AOptions.Continuer = true;
      return;
    }
    // The interruption is requested before the deletion, so it is already in place if the service
    // throws. After this branch there is no article left to test again.
    AOptions.SetInterrompu(true);
    Supprimer(ANumeroArticle);
    AErreur = Nouveau<TErreur>(TexteNumeroStructure(Suppression(), ANumeroArticle));
  }

 protected:
  // False means that the article cannot be read, and Tester then reports nothing. The other hooks
  // can count on the article having been read by Tester beforehand.
  virtual bool LireCle(uint32_t n, UString& ANom) = 0;
  // Returns the number of the article that holds exactly this key, or 0 when there is none. Both
  // Tester and the free-name search treat 0 as "not taken".
  virtual uint32_t Chercher(const UString& ANom) = 0;
  virtual void Renommer(uint32_t n, const UString& ANom) = 0;
  virtual void Supprimer(uint32_t n) = 0;
  // Tells the free-name search whether a new suffix is added to the previous candidate or not. The
  // default suits the groups; the classes override it.
  virtual bool Accumuler() const { return false; }
  virtual const TChaineRessource& Existe() const = 0;
  virtual const TChaineRessource& Espaces() const = 0;
  virtual const TChaineRessource& Correction() const = 0;
  virtual const TChaineRessource& Suppression() const = 0;
};

class TVerificateurNomClasseSansTrim : public TVerificationCleSansTrim {
 public:
  // The key is the class name, and both the rename and the deletion go through the classes service
  // rather than the table. Writing to the table directly would bypass the cascades that the
  // service applies.
  TS_CLASSE(TVerificateurNomClasseSansTrim, TVerificationCleSansTrim)

 protected:
  bool LireCle(uint32_t n, UString& ANom) override {
    TypeClasse c;
    if (!FBaseSco->XiClasse()->Lire(n, c)) return false;
    ANom = c.Nom;
    return true;
  }
  uint32_t Chercher(const UString& ANom) override {
    return FBaseSco->XiClasse()->ChercherClasseParNom(ANom);
  }
  void Renommer(uint32_t n, const UString& ANom) override {
    ServiceRequis<IServiceClasse>(FBaseXi)->ModifierNom(n, ANom);
  }
  void Supprimer(uint32_t n) override {
    ServiceRequis<IServiceClasse>(FBaseXi)->Supprimer(n, TousForcagesSR(), TypeEnsembleStatut());
  }
  // "6A " -> "6A" -> "6A_1" -> "6A_1_2".
  bool Accumuler() const override { return true; }
  const TChaineRessource& Existe() const override { return RS_ClasseExisteSansEspace; }
  const TChaineRessource& Espaces() const override { return RS_ClasseContientEspaces; }
  const TChaineRessource& Correction() const override { return RS_ClasseCorrectionNom; }
  const TChaineRessource& Suppression() const override { return RS_ClasseSuppression; }
};

class TVerificateurClassePeriodeNotationManquante : public TVerificationArticleSco {
 public:
  // Every notation period must have a link to the class. Tester computes the missing periods and
  // leaves them in FListePeriodesNotations, which Corriger consumes, so Corriger is only
  // meaningful right after Tester on the same instance and the same article.
  TS_CLASSE(TVerificateurClassePeriodeNotationManquante, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The same instance can test one class after another, so the list is emptied first. Otherwise
    // the repair of a class would also create links for periods that were missing from the class
    // before it.
    FListePeriodesNotations.clear();
    std::set<uint32_t> LLiees;
    TXiRelationPeriodeNotationClasse* r = FBaseSco->XiRelationPeriodeNotationClasse();
    for (uint32_t n : r->ListerRelationsDeLaClasse(ANumeroArticle)) {
      TypeRelationPeriodeNotationClasse l;
      if (r->Lire(n, l)) LLiees.insert(l.NumeroPeriodeNotation);
    }
    // With periods 1, 2 and 3 and a single link to period 2, LLiees holds {2} and the list becomes
    // 1, 3. Links that cannot be read do not count, so their period is taken as missing.
    for (uint32_t p : FBaseSco->XiPeriodeNotation()->GetNumerosArticles())
      if (!LLiees.contains(p)) FListePeriodesNotations.push_back(p);
    if (FListePeriodesNotations.empty()) return;
    AErreur =
        GenerationErreurStandard(Format(RS_ClassePeriodesManquantes,
                                        {ANumeroArticle, uint32_t(FListePeriodesNotations.size())}),
                                 ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // There is only one attempt: the interruption is set at once and no deletion follows. A class
    // lacking some period links is completed as far as possible and kept.
    AOptions.SetInterrompu(true);
    AErreur = Nouveau<TErreur>(TexteNumeroStructure(RS_ClasseCompletionPeriodes, ANumeroArticle));
    IPtr<IServiceRelationPeriodeNotationClasse> LService =
        ServiceRequis<IServiceRelationPeriodeNotationClasse>(FBaseXi);
    for (uint32_t p : FListePeriodesNotations) {
      // The try block sits inside the loop so that a refusal for one period does not prevent the
      // links of the following ones. Around the loop it would end the completion at the first
      // failure.
      try {
        uint32_t LCree = 0;
        LService->Creer(p, ANumeroArticle, LCree);
      } catch (const Exception&) {
        // The next period is tried.
      }
    }
  }

 private:
  // Periods without a link to the class last tested. Filled by Tester, read by Corriger.
  std::vector<uint32_t> FListePeriodesNotations;
};

// --- Class parts.

class TVerificateurClasseParDefautDePartieDeClasse
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurClasseParDefautDePartieDeClasse,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    // Only a named part attached to the empty class is at fault. An unnamed part is accepted
    // there, and a part of any other class is not concerned. The base class chosen for this
    // verifier is the one whose repair deletes the article.
    AErreur.reset();
    TypePartieDeClasse p;
    if (!FBaseSco->XiPartieDeClasse()->Lire(ANumeroArticle, p) ||
        p.NumeroClasse != FBaseSco->XiClasse()->NumeroClasseVide() || p.Nom.empty())
      return;
    AErreur = GenerationErreurStandard(
        TexteNumeroStructure(RS_PartieClasseParDefaut, ANumeroArticle), ANumeroArticle);
  }
};

class TVerificateurClasseDePartitionDePartieDeClasse
    : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurClasseDePartitionDePartieDeClasse,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypePartieDeClasse p;
    // A part with partition number 0 has no reference to compare its class with, so it is left out
    // of this check.
    if (!FBaseSco->XiPartieDeClasse()->Lire(ANumeroArticle, p) || p.NumeroPartition == 0) return;
    // The partition is the reference and the part is what gets changed. A part marked class 12
    // whose partition belongs to class 14 is reported, and the repair sets its class to 14; the
    // partition itself is never touched.
    if (ClasseDePartition(p.NumeroPartition) == p.NumeroClasse) return;
    AErreur = GenerationErreurStandard(TexteNumeroStructure(RS_PartiePartition, ANumeroArticle),
                                       ANumeroArticle);
  }
  void CorrigerArticle(void* AArticle) override {
    auto* p = static_cast<TypePartieDeClasse*>(AArticle);
    p->NumeroClasse = ClasseDePartition(p->NumeroPartition);
  }

 private:
  // Gives 0 when the partition cannot be read, which then stands for "no class" in both the
  // comparison and the repair.
  uint32_t ClasseDePartition(uint32_t APartition) const {
    TypePartition t;
    return FBaseSco->XiPartition()->Lire(APartition, t) ? t.NumeroClasse : 0;
  }
};

class TVerificateurGenerationAutomatiqueDePartieDeClasse
    : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurGenerationAutomatiqueDePartieDeClasse,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypePartieDeClasse p;
    if (!FBaseSco->XiPartieDeClasse()->Lire(ANumeroArticle, p) || Valide(p)) return;
    AErreur = GenerationErreurStandard(TexteNumeroStructure(RS_PartieGeneration, ANumeroArticle),
                                       ANumeroArticle);
  }
  // Both fields are reset together because Valide ties them: GAPAucun is accepted only with a
  // value of 0. Resetting the kind alone would leave a part that fails the next test.
  void CorrigerArticle(void* AArticle) override {
    auto* p = static_cast<TypePartieDeClasse*>(AArticle);
    p->GenerationAutomatique = GAPAucun;
    p->ValeurGeneration = 0;
  }

 private:
  // The meaning of ValeurGeneration depends on the kind: zero for kinds that carry no value, an
  // existing subject for GAPMatiere, and 1 or 2 for the kinds that split a class in two. A value
  // of 3 on GAPDedoublement is thus a fault, and so is 1 on GAPSconet.
  bool Valide(const TypePartieDeClasse& p) const {
    switch (p.GenerationAutomatique) {
      case GAPAucun:
      case GAPAutre:
      case GAPMalveroNonGAEV:
      case GAMalveroGAEV:
      case GAPSconet:
        return p.ValeurGeneration == 0;
      case GAPMatiere:
        return FBaseSco->XiMatiere()->ArticleExiste(p.ValeurGeneration);
      case GAPDedoublement:
      case GAPUnTiersDeuxTiers:
      case GAPFillesGarcons:
      case GAPDedoublementManuel:
        return p.ValeurGeneration == 1 || p.ValeurGeneration == 2;
    }
    // Reached only when the stored kind matches none of the cases, such as an unexpected number in
    // the record. There is no default label, so a new kind must be added to the switch or its
    // parts will be reported and reset.
    return false;
  }
};

// A part of a GAEV partition is linked, as mandatory, to every other part
// of its class outside its partition, and to none of its sisters. The
// repair relinks and unlinks with the cancellations' update locked (put
// back on every exit); a part still wrong at the next attempt is deleted.
class TVerificateurLiensPartiesDeClasseGAEV : public TVerificationArticleSco {
 public:
  // Tester sorts the other parts of the class into three sets, one for each way a link can be
  // wrong, and Corriger works from these sets. They describe the last article tested only, which
  // is why Tester empties them before any early return.
  TS_CLASSE(TVerificateurLiensPartiesDeClasseGAEV, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FPartiesManqueLien.clear();
    FPartiesLienPasObliogatoire.clear();
    FPartiesAvecLiensEnTrop.clear();
    TypePartieDeClasse p;
    TypePartition q;
    // The part is read first because its partition number is needed for the second read. A part
    // without a readable partition, or whose partition is not flagged Gaev, leaves the three sets
    // empty and reports nothing.
    if (!FBaseSco->XiPartieDeClasse()->Lire(ANumeroArticle, p) ||
        !FBaseSco->XiPartition()->Lire(p.NumeroPartition, q) || !q.Gaev)
      return;
    TXiRelationPartiesDeClasse* t = FBaseSco->XiRelationPartiesDeClasse();
    const std::vector<uint32_t> LParties =
        FBaseSco->XiPartieDeClasse()->ListerPartiesDeClasse(p.NumeroClasse);
    // Going through a set drops any repeated number and gives a stable ascending order, so a part
    // is examined once.
    for (uint32_t o : std::set<uint32_t>(LParties.begin(), LParties.end())) {
      TypePartieDeClasse x;
      if (o == ANumeroArticle || !FBaseSco->XiPartieDeClasse()->Lire(o, x)) continue;
      const uint32_t l = t->ChercherRelationParties(ANumeroArticle, o);
      // Take part 10 in GAEV partition 3, with part 11 also in 3 and parts 20 and 21 in partition
      // 4. A link 10-11 goes to the surplus set, an absent link 10-20 to the missing set, and a
      // non-mandatory link 10-21 to the optional set. A mandatory link 10-21 is correct and goes
      // nowhere.
      if (x.NumeroPartition == p.NumeroPartition) {
        if (l != 0) FPartiesAvecLiensEnTrop.insert(o);
      } else if (l == 0) {
        FPartiesManqueLien.insert(o);
      } else if (!t->Article(l).Obligatoire) {
        FPartiesLienPasObliogatoire.insert(o);
      }
    }
    std::vector<UString> LLignes;
    // The three texts all take the tested part's name and then the other part's name, which lets
    // one lambda serve them. A new text passed here must keep that order.
    const auto Lignes = [&](const std::set<uint32_t>& AParties, const TChaineRessource& ATexte) {
      for (uint32_t o : AParties)
        LLignes.push_back(Format(ATexte, {p.Nom, FBaseSco->XiPartieDeClasse()->Article(o).Nom}));
    };
    Lignes(FPartiesAvecLiensEnTrop, RS_PartieGaevLienEnTrop);
    Lignes(FPartiesManqueLien, RS_PartieGaevLienManquant);
    Lignes(FPartiesLienPasObliogatoire, RS_PartieGaevLienFacultatif);
    if (LLignes.empty()) return;
    AErreur = GenerationErreurStandard(Joindre(u"\r\n", LLignes), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    IPtr<IServiceSubstitut> LSubstituts = ServiceRequis<IServiceSubstitut>(FBaseXi);
    LSubstituts->VerrouillerMajAnnulationsPourFairePlace();
    // The guard is declared after LSubstituts and so is destroyed before it, which means the
    // service is still held when the lambda unlocks. The lambda captures by reference, so swapping
    // the two declarations would break this.
    TGardeRestauration LVerrou([&] { LSubstituts->DeverrouillerMajAnnulationsPourFairePlace(); });
    if (AOptions.NbCorrections == 1) {
      IPtr<IServiceGestionParties> LParties = ServiceRequis<IServiceGestionParties>(FBaseXi);
      // An absent link and a link that is merely not mandatory take the same call, so the two sets
      // differ only in the message they produced.
      for (const std::set<uint32_t>* e : {&FPartiesManqueLien, &FPartiesLienPasObliogatoire})
        for (uint32_t o : *e) LParties->LierLesParties(ANumeroArticle, o, true, true);
      for (uint32_t o : FPartiesAvecLiensEnTrop) LParties->DelierLesParties(ANumeroArticle, o);
      AErreur = Nouveau<TErreur>(Charger(RS_PartieGaevCorrectionLiens) +
                                 FBaseSco->XiPartieDeClasse()->Article(ANumeroArticle).Nom);
      AOptions.Continuer = true;
      return;
    }
    // Reached when relinking did not make the part conform. The deletion still runs under the lock
    // taken above, since the guard lives until the method returns.
    AOptions.SetInterrompu(true);
    ServiceRequis<IServicePartieDeClasse>(FBaseXi)->Supprimer(ANumeroArticle, TousForcagesSR(),
                                                              TypeEnsembleStatut());
    AErreur = Nouveau<TErreur>(TexteNumeroStructure(RS_PartieSuppression, ANumeroArticle));
  }

 private:
  std::set<uint32_t> FPartiesManqueLien;
  std::set<uint32_t> FPartiesLienPasObliogatoire;
  std::set<uint32_t> FPartiesAvecLiensEnTrop;
};

// A part generated for the school-life product without any pupil, at any
// date: deleted through the parts service.
class TVerificateurPartiesMv : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurPartiesMv, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypePartieDeClasse p;
    // The conditions go from cheap to costly: the pupil query runs only for parts that were read
    // and bear one of the two generated kinds. A part of any other kind may be without pupils and
    // is not reported.
    if (!FBaseSco->XiPartieDeClasse()->Lire(ANumeroArticle, p) ||
        (p.GenerationAutomatique != GAPMalveroNonGAEV &&
         p.GenerationAutomatique != GAMalveroGAEV) ||
        !FBaseSco->RequetesEleve()->EstPartieDeClasseSansEleve(ANumeroArticle))
      return;
    AErreur = GenerationErreurStandard(Charger(RS_PartieMvSansEleve) + p.Nom, ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // No gentler repair is tried first, unlike in the verifiers that count their attempts: an
    // empty generated part is deleted at once and the verification of that article ends.
    AOptions.SetInterrompu(true);
    ServiceRequis<IServicePartieDeClasse>(FBaseXi)->Supprimer(ANumeroArticle, TousForcagesSR(),
                                                              TypeEnsembleStatut());
    AErreur = Nouveau<TErreur>(TexteNumeroStructure(RS_PartieSuppression, ANumeroArticle));
  }
};

// --- Partitions: at most one of each generated kind per class.

template <TypeGenreGenerationAutomatiquePartie AGenre>
class TVerificationUnicitePartitionParClasse : public TVerificationTable {
 public:
  // This works on the whole partition table in one pass instead of article by article, since a
  // duplicate can only be seen by comparing partitions. It only reports: the template defines no
  // repair, so choosing which partition to keep is left to the user.
  void Tester(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    auto* LBase = static_cast<TBaseXiSco*>(FBaseXi);
    std::set<uint32_t> LVues, LPlusieurs;
    for (uint32_t n : LBase->XiPartition()->GetNumerosArticles()) {
      TypePartition p;
      if (!LBase->XiPartition()->Lire(n, p) || p.GenerationAutomatique != AGenre) continue;
      // The insertion fails when the class was already seen, which marks a second partition of
      // this kind. For partitions of classes 7, 9, 7, 7 the set LVues ends as {7, 9} and
      // LPlusieurs as {7}, so a class is named once whatever its number of extra partitions.
      if (!LVues.insert(p.NumeroClasse).second) LPlusieurs.insert(p.NumeroClasse);
    }
    if (LPlusieurs.empty()) return;
    std::vector<UString> LNoms;
    for (uint32_t c : LPlusieurs) {
      TypeClasse k;
      // A class that cannot be read still contributes an empty name, so the text keeps one entry
      // per faulty class and the error is raised even if no name is available.
      LNoms.push_back(LBase->XiClasse()->Lire(c, k) ? k.Nom : UString());
    }
    AErreur =
        Nouveau<TErreur>(Charger(AGenre == GAPSconet ? RS_PartitionsSconet : RS_PartitionsMalvero) +
                         Joindre(u",", LNoms));
  }
};

class TVerificateurUniciteMalveroNonGAEVParClasse
    : public TVerificationUnicitePartitionParClasse<GAPMalveroNonGAEV> {
 public:
  // The template between this class and TVerificationTable has no TS_CLASSE of its own, so the
  // table verifier is the ancestor declared here.
  TS_CLASSE(TVerificateurUniciteMalveroNonGAEVParClasse, TVerificationTable)
};
class TVerificateurUniciteSconetParClasse
    : public TVerificationUnicitePartitionParClasse<GAPSconet> {
 public:
  TS_CLASSE(TVerificateurUniciteSconetParClasse, TVerificationTable)
};

// --- Links between class parts: stored once per direction.

uint32_t ClasseDePartie(TBaseXiSco* ABase, uint32_t APartie) {
  TypePartieDeClasse p;
  // Gives 0 for a part that cannot be read. The caller compares two such results, so a link with
  // one lost part is reported, whereas two lost parts compare as equal.
  return ABase->XiPartieDeClasse()->Lire(APartie, p) ? p.NumeroClasse : 0;
}

class TVerificateurClasseDesPartiesDeRelationPartiesDeClasse
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurClasseDesPartiesDeRelationPartiesDeClasse,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationPartiesDeClasse r;
    // Parts can only be linked inside one class. A link between a part of class 12 and a part of
    // class 14 has no end that could be corrected with certainty, and the chosen base class
    // deletes the link.
    if (!FBaseSco->XiRelationPartiesDeClasse()->Lire(ANumeroArticle, r) ||
        ClasseDePartie(FBaseSco, r.NumeroPartie1) == ClasseDePartie(FBaseSco, r.NumeroPartie2))
      return;
    AErreur = GenerationErreurStandard(TexteNumeroStructure(RS_LienPartiesClasses, ANumeroArticle),
                                       ANumeroArticle);
  }
};

class TVerificateurReciproqueDeRelationPartiesDeClasse : public TVerificationArticleSco {
 public:
  // A link from part 10 to part 20 needs a mirror from 20 to 10 with the same Obligatoire. Tester
  // stores what it found in two fields, and Corriger chooses from them between creating the mirror
  // and aligning it, so the two must run in that order on the same article.
  TS_CLASSE(TVerificateurReciproqueDeRelationPartiesDeClasse, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FNumeroReciproque = 0;
    FErreursReciproque = 0;
    TXiRelationPartiesDeClasse* t = FBaseSco->XiRelationPartiesDeClasse();
    TypeRelationPartiesDeClasse r, s;
    if (!t->Lire(ANumeroArticle, r)) return;
    // The parts are passed in reverse order on purpose: this searches for the mirror, not for the
    // link under test. A result of 0 means that there is no mirror.
    FNumeroReciproque = t->ChercherRelationParties(r.NumeroPartie2, r.NumeroPartie1);
    // Bit 1 records that the mirror exists but differs in Obligatoire. The link is accepted only
    // when the mirror was found and no bit is set.
    if (FNumeroReciproque != 0 && t->Lire(FNumeroReciproque, s) && s.Obligatoire != r.Obligatoire)
      FErreursReciproque |= 1;
    if (FNumeroReciproque != 0 && FErreursReciproque == 0) return;
    AErreur = GenerationErreurStandard(TexteNumeroStructure(RS_LienReciprocite, ANumeroArticle),
                                       ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    IPtr<IServiceRelationPartiesDeClasse> LService =
        ServiceRequis<IServiceRelationPartiesDeClasse>(FBaseXi);
    if (AOptions.NbCorrections == 1) {
      TypeRelationPartiesDeClasse r;
      FBaseSco->XiRelationPartiesDeClasse()->LireExistant(ANumeroArticle, r);
      if (FNumeroReciproque == 0) {
        // The mirror is a copy of the link with its ends swapped, so it keeps the mandatory flag
        // and the rest of the record. Ident is cleared because the copy is a new article and must
        // not carry the number of its model.
        TypeRelationPartiesDeClasse c = r;
        c.Ident = 0;
        std::swap(c.NumeroPartie1, c.NumeroPartie2);
        uint32_t LCree = 0;
        LService->CreerSurModele(c, LCree);
      } else {
        // The link under test is the reference and its mirror is changed. If link 30 is mandatory
        // and its mirror 31 is not, testing 30 first makes both mandatory; testing 31 first makes
        // both optional.
        LService->ModifierObligatoire(FNumeroReciproque, r.Obligatoire);
      }
      AErreur =
          Nouveau<TErreur>(TexteNumeroStructure(RS_LienCorrectionReciprocite, ANumeroArticle));
      AOptions.Continuer = true;
      return;
    }
    // A link still without a proper mirror after the first attempt is removed rather than kept in
    // one direction only.
    AOptions.SetInterrompu(true);
    LService->Supprimer(ANumeroArticle);
    AErreur = Nouveau<TErreur>(TexteNumeroStructure(RS_LienSuppression, ANumeroArticle));
  }

 private:
  uint32_t FNumeroReciproque = 0;
  uint32_t FErreursReciproque = 0;
};

// --- Groups. Their names do not accumulate suffixes.

template <bool AKIV>
class TVerificationNomDeGroupe : public TVerificationCleSansTrim {
 protected:
  // The template argument selects one of the group's two names, and reading, lookup, rename and
  // texts all follow it. They must stay in step: reading one name and looking it up among the
  // other would report false collisions. The deletion is common, as it concerns the whole group.
  bool LireCle(uint32_t n, UString& ANom) override {
    TypeGroupe g;
    if (!FBaseSco->XiGroupe()->Lire(n, g)) return false;
    ANom = AKIV ? g.NomKIV : g.NomMALVERO;
    return true;
  }
  uint32_t Chercher(const UString& ANom) override {
    return AKIV ? FBaseSco->XiGroupe()->ChercherParNomKIV(ANom)
                : FBaseSco->XiGroupe()->ChercherParNomMALVERO(ANom);
  }
  void Renommer(uint32_t n, const UString& ANom) override {
    if (AKIV)
      ServiceRequis<IServiceGroupe>(FBaseXi)->ModifierNomKIV(n, ANom);
    else
      ServiceRequis<IServiceGroupe>(FBaseXi)->ModifierNomMALVERO(n, ANom);
  }
  void Supprimer(uint32_t n) override {
    ServiceRequis<IServiceGroupe>(FBaseXi)->Supprimer(n, TousForcagesSR(), TypeEnsembleStatut());
  }
  const TChaineRessource& Existe() const override {
    return AKIV ? RS_GroupeNomKIVExiste : RS_GroupeNomMALVEROExiste;
  }
  const TChaineRessource& Espaces() const override {
    return AKIV ? RS_GroupeNomKIVEspaces : RS_GroupeNomMALVEROEspaces;
  }
  const TChaineRessource& Correction() const override {
    return AKIV ? RS_GroupeNomKIVCorrection : RS_GroupeNomMALVEROCorrection;
  }
  const TChaineRessource& Suppression() const override { return RS_GroupeSuppression; }
};

class TVerificateurClesUniquesNomKIVSansTrimDeGroupe : public TVerificationNomDeGroupe<true> {
 public:
  // The two names are checked by separate verifiers, so a group with spaces in both is reported
  // and renamed twice, once for each name. As with the partitions, the declared ancestor is the
  // class above the template.
  TS_CLASSE(TVerificateurClesUniquesNomKIVSansTrimDeGroupe, TVerificationCleSansTrim)
};
class TVerificateurClesUniquesNomMALVEROSansTrimDeGroupe : public TVerificationNomDeGroupe<false> {
 public:
  TS_CLASSE(TVerificateurClesUniquesNomMALVEROSansTrimDeGroupe, TVerificationCleSansTrim)
};

// The group bears the contract its classes' divisions share, unless it
// bears another real one while theirs is the derogatory contract; nothing
// is asked of a group whose classes share none.
class TVerificateurValiditeContratDeGroupe : public TVerificationArticleScoCorrectionModification {
 public:
  // Tester computes the contract the group should bear and keeps it in FNumeroContrat for
  // CorrigerArticle. The repair therefore applies the result of the last test and must not be
  // called for another group in between.
  TS_CLASSE(TVerificateurValiditeContratDeGroupe, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeGroupe g;
    if (!FBaseSco->XiGroupe()->Lire(ANumeroArticle, g)) return;
    const uint32_t D = FBaseSco->XiContrat()->NumeroContratParDefaut();
    // The field is preset to the default contract and then handed to the query, which can replace
    // it. If it still equals the default afterwards, nothing is required of the group.
    FNumeroContrat = D;
    FBaseSco->RequetesContrat()->ContratDeGroupeValide(ANumeroArticle, FNumeroContrat);
    const uint32_t E = FNumeroContrat;
    // Suppose the default contract is 1 and the derogatory one is 4. With classes sharing 6, a
    // group bearing 1 or 5 is moved to 6. With classes sharing 4, a group bearing 1 is moved to 4,
    // but a group bearing 6 keeps it.
    if (E == D || g.NumeroContrat == E) return;
    if (g.NumeroContrat != D &&
        E == FBaseSco->XiContrat()->GetNumeroParCode(KCodeContratDerogatoire))
      return;
    AErreur = GenerationErreurStandard(TexteNumeroStructure(RS_GroupeContrat, ANumeroArticle),
                                       ANumeroArticle);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeGroupe*>(AArticle)->NumeroContrat = FNumeroContrat;
  }

 private:
  uint32_t FNumeroContrat = 0;
};

// Two linked class parts (an explicit link or shared pupils) may not share
// a group unless the product line allows it: of each linked pair the first
// part leaves the group's courses and the group, once; a group still at
// fault afterwards is left as it is.
class TVerificateurLiensPartiesDeGroupe : public TVerificationArticleSco {
 public:
  // Tester decides which parts must go and Corriger removes them from the courses and then from
  // the group. FPartiesAVirer carries the decision between the two.
  TS_CLASSE(TVerificateurLiensPartiesDeGroupe, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FPartiesAVirer.clear();
    TypeGroupe g;
    // The option is read first: when the product line allows links inside courses and groups,
    // nothing is examined and the set stays empty.
    if (OptionsNebrix().LiensPossiblesDansCoursEtGroupe ||
        !FBaseSco->XiGroupe()->Lire(ANumeroArticle, g))
      return;
    std::set<uint32_t> LParties;
    for (const TypeGenreRessourceEtNumero& c :
         FBaseSco->XiRelationGroupeComposante()->ListeComposantesDuGroupe(ANumeroArticle))
      if (c.Genre == TypeGenreRessource::PartieDivision) LParties.insert(c.Numero);
    TRequetesRessource* q = FBaseSco->RequetesRessource();
    // The lowest part is taken out of the set before being compared, so it never meets itself and
    // each pair is considered once. Every linked pair loses its lower number, hence no two of the
    // remaining parts are linked.
    while (!LParties.empty()) {
      const uint32_t p = *LParties.begin();
      LParties.erase(LParties.begin());
      for (uint32_t r : LParties)
        if (q->EstRessourceLieeDirectement(TypeDateEffet(), TypeGenreRessource::PartieDivision, p,
                                           r)) {
          // With parts 3, 5 and 8 where 3-5 and 5-8 are linked, 3 is marked because of 5, then 5
          // because of 8, and 8 stays. One link is enough to mark a part, so the inner loop stops
          // there.
          FPartiesAVirer.insert(p);
          break;
        }
    }
    if (FPartiesAVirer.empty()) return;
    AErreur = GenerationErreurStandard(Format(RS_GroupePartiesLiees, {ANumeroArticle, g.NomKIV}),
                                       ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Removal is tried once. On a later attempt the error has been cleared and the verification is
    // interrupted, with neither a message nor a deletion of the group.
    if (AOptions.NbCorrections != 1) {
      AOptions.SetInterrompu(true);
      return;
    }
    const TypeDomaine LSemaines = FBaseSco->ParametresAnnee()->GetDomaineAnneeScolaire();
    for (uint32_t p : FPartiesAVirer) {
      // The set was built during the test, so membership is checked again just before acting. A
      // part that has left the group in the meantime is skipped.
      if (!FBaseSco->XiRelationGroupeComposante()->EstComposanteDuGroupe(
              ANumeroArticle, TypeGenreRessource::PartieDivision, p))
        continue;
      // The part is taken out of the group's courses before it is taken out of the group. If a
      // course throws here, the removal from the group is not reached for that part.
      for (uint32_t c : CoursDuGroupe(ANumeroArticle)) SortirDuCours(c, p, LSemaines);
      ServiceRequis<IServiceGestionGroupe>(FBaseXi)->SupprimerUneComposanteDuGroupe(
          TypeDateEffet(), ANumeroArticle, p, TypeGenreRessource::PartieDivision, false, true, true,
          true, true);
    }
    AErreur = Nouveau<TErreur>(
        Format(RS_GroupeCorrectionPartiesLiees,
               {ANumeroArticle, FBaseSco->XiGroupe()->Article(ANumeroArticle).NomKIV}));
    AOptions.Continuer = true;
  }

 private:
  std::set<uint32_t> CoursDuGroupe(uint32_t AGroupe) {
    // A set is used because several relations of the group may point to the same course; the part
    // must be taken out of it only once.
    std::set<uint32_t> r;
    TXiRelationCoursRessource* t = FBaseSco->XiRelationCoursRessource();
    for (uint32_t n : t->ListerRelationsParRessource(AGroupe, TypeGenreRessource::Groupe))
      r.insert(t->Article(n).NumeroCours);
    return r;
  }
  // The part taken out of the course over the year's weeks, by the
  // course's status.
  void SortirDuCours(uint32_t ACours, uint32_t APartie, const TypeDomaine& ASemaines) {
    const TypeCours* c = FBaseSco->XiCours()->TrouverArticle(ACours);
    // The relation may name a course that is no longer found, and there is then nothing to take
    // the part out of.
    if (!c) return;
    // The status decides which service may alter the course: ordinary courses go through the
    // courses service, while replaced, cancelled and supervised ones go through the substitutes
    // service. Any status not listed leaves the course unchanged.
    switch (c->StatutCours) {
      case TypeStatutCours::EnseignementNormal:
        // The two catch clauses differ in scope. Here every Exception is absorbed, whereas for
        // substitutes only the lack of room is; any other error there leaves Corriger and ends the
        // whole repair.
        try {
          const uint32_t LCours[] = {ACours};
          ServiceRequis<IServiceCours>(FBaseXi)->ModifierRessources(
              TypeDateEffet(), LCours, TypeGenreRessource::PartieDivision, {APartie}, {}, ASemaines,
              TypeOptionsModifRessource());
        } catch (const Exception&) {
          // Its failure is ignored: the part still leaves the group.
        }
        break;
      case TypeStatutCours::EnseignementRemplacement:
      case TypeStatutCours::EnseignementAnnule:
      case TypeStatutCours::EnseignementPermanence:
        try {
          ServiceRequis<IServiceSubstitut>(FBaseXi)->ModifierRessourceSubstitut(
              ACours, TypeGenreRessource::PartieDivision, APartie, 0, 0, ASemaines, ASemaines,
              c->Place, c->Duree, cForcerNon, TypeOptionsModifRessourceSubstitut());
        } catch (const EErreurPoseSubstitutFairePlace&) {
          // No room among the substitutes: the course keeps the part.
        }
        break;
      case TypeStatutCours::EnseignementHistorique:
        // Historical courses are not altered by this repair. The exception is not caught in this
        // class, so it goes up to the caller and the part stays in the group.
        throw Exception(Charger(RS_GroupeCoursHistorique));
      default:
        break;
    }
  }
  std::set<uint32_t> FPartiesAVirer;
};

// A group the user made keeps no timetable-made flag in the school-life
// product, where its name is managed. Class method only.
class TVerificateurGroupeCreeDansKIV : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurGroupeCreeDansKIV, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const IPtr<IInformationApplication> LApplication = GetInformationApplication();
    TypeGroupe g;
    // The application is checked for null before its product is read, and the group is read only
    // for the product concerned. A group not created by the user may keep the flag, so it passes.
    if (!LApplication || LApplication->GetProduit() != PCV_MALVERO ||
        !FBaseSco->XiGroupe()->Lire(ANumeroArticle, g) || g.OrigineCreation != OCGr_Utilisateur ||
        !g.CreeDansKIV)
      return;
    AErreur = GenerationErreurStandard(Charger(RS_GroupeNonGereParMalvero), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                IPtr<IErreur>& AErreur) override {
    // Tested again: a refusal every time ends at the framework's cap.
    try {
      // Nothing here counts attempts or asks for an interruption. Both outcomes leave a message in
      // AErreur: one says that the change was made, the other that it was impossible.
      ServiceRequis<IServiceGroupe>(FBaseXi)->ModifierCreeDansKIV(ANumeroArticle, false);
      AErreur = Nouveau<TErreur>(Charger(RS_VerifModificationEffectuee));
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(RS_VerifModificationArticleImpossible));
    }
  }
};

class TVerificateurGenreNotationCalculeeDeGroupe : public TVerificationArticleSco {
 public:
  // The group's notation kind is derived from its classes: their common value if they agree,
  // Multiple if they do not. Tester leaves the derived value in FGenre and Corriger writes it as
  // it stands.
  TS_CLASSE(TVerificateurGenreNotationCalculeeDeGroupe, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeGroupe g;
    if (!FBaseSco->XiGroupe()->Lire(ANumeroArticle, g)) return;
    const std::vector<uint32_t> LClasses =
        FBaseSco->XiRelationGroupeComposante()->ListerClassesDuGroupe(ANumeroArticle);
    // A group with no class has nothing to derive a value from, so its stored kind is accepted
    // whatever it is.
    if (LClasses.empty()) return;
    FGenre = TypeGenreNotation::Aucun;
    // A separate flag is needed because Aucun can also be the real value of a class and cannot
    // serve as "nothing read yet". Classes that cannot be read are skipped without clearing it, so
    // the first readable one sets the value.
    bool LPremier = true;
    for (uint32_t c : LClasses) {
      TypeClasse k;
      if (!FBaseSco->XiClasse()->Lire(c, k)) continue;
      // For three classes with kinds A, A and B, FGenre goes from A to A to Multiple. Once there
      // it stays: a later class either differs, which gives Multiple again, or is itself Multiple.
      if (LPremier)
        FGenre = k.GenreNotation;
      else if (k.GenreNotation != FGenre)
        FGenre = TypeGenreNotation::Multiple;
      LPremier = false;
    }
    if (g.GenreNotation == FGenre) return;
    AErreur = GenerationErreurStandard(TexteNumeroStructure(RS_GroupeGenreNotation, ANumeroArticle),
                                       ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // The service is given the value computed by the test, and Continuer is set on every call. No
    // attempt leads to deleting the group, since a derived value can simply be written again.
    ServiceRequis<IServiceGroupe>(FBaseXi)->ModifierGenreNotation(ANumeroArticle, FGenre);
    AErreur = Nouveau<TErreur>(TexteNumeroStructure(RS_GroupeGenreNotationAffecte, ANumeroArticle));
    AOptions.Continuer = true;
  }

 private:
  TypeGenreNotation FGenre = TypeGenreNotation::Aucun;
};

class TVerificateurGenreComposanteDeRelationGroupeComposante
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurGenreComposanteDeRelationGroupeComposante,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationGroupeComposante r;
    // A component is either a class or a class part. A relation of any other kind cannot be
    // interpreted by the code that reads components, and the chosen base class deletes it.
    if (!FBaseSco->XiRelationGroupeComposante()->Lire(ANumeroArticle, r) ||
        r.GenreComposante == TypeGenreRessource::Classe ||
        r.GenreComposante == TypeGenreRessource::PartieDivision)
      return;
    AErreur = GenerationErreurStandard(TexteNumeroStructure(RS_ComposanteGenre, ANumeroArticle),
                                       ANumeroArticle);
  }
};

// A GAEV group is made of GAEV parts only (a class never is one); the
// mix is reported and left.
class TVerificateurNonMixitudeGAEVGroupe : public TVerificationArticleSco {
 public:
  // The article tested is the relation between a group and one component, so a mixed group yields
  // one error for each component that does not match it, not one for the group.
  TS_CLASSE(TVerificateurNonMixitudeGAEVGroupe, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationGroupeComposante r;
    TypeGroupe g;
    if (!FBaseSco->XiRelationGroupeComposante()->Lire(ANumeroArticle, r) ||
        !FBaseSco->XiGroupe()->Lire(r.NumeroGroupe, g))
      return;
    UString LNom;
    // Stays false for a class, for a part that cannot be read and for a part whose partition
    // cannot be read or is not flagged Gaev. Only a fully resolved GAEV part turns it to true.
    bool LComposanteGaev = false;
    if (r.GenreComposante == TypeGenreRessource::Classe) {
      TypeClasse c;
      if (FBaseSco->XiClasse()->Lire(r.NumeroComposante, c)) LNom = c.Nom;
    } else if (r.GenreComposante == TypeGenreRessource::PartieDivision) {
      TypePartieDeClasse p;
      TypePartition q;
      if (FBaseSco->XiPartieDeClasse()->Lire(r.NumeroComposante, p)) {
        LNom = p.Nom;
        LComposanteGaev = FBaseSco->XiPartition()->Lire(p.NumeroPartition, q) && q.Gaev;
      }
    }
    // The comparison works both ways: an ordinary component in a GAEV group is reported, and so is
    // a GAEV part in an ordinary group. The two agreeing combinations pass.
    if (FBaseSco->RequetesEleve()->EstGroupeGAEV(r.NumeroGroupe) == LComposanteGaev) return;
    AErreur = GenerationErreurStandard(Format(RS_GroupeGaevComposanteNonGaev, {g.NomKIV, LNom}),
                                       ANumeroArticle);
  }
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.SetInterrompu(true);
  }
};

// --- Correctors of their own.

// A class whose constraint record is lost gets a fresh set of initial
// constraints through the classes service.
class TCorrecteurContraintesDeClasse : public TCorrecteurArticle {
 public:
  // A corrector receives the article number and no options, so it cannot count attempts. It
  // catches its own exceptions and always turns the outcome into a message. The inherited
  // constructor is what lets the factory below pass the field name.
  TS_CLASSE(TCorrecteurContraintesDeClasse, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
    try {
      // The constraints are created and attached by the classes service. This corrector handles
      // neither the new record nor its number.
      ServiceRequis<IServiceClasse>(FBaseXi)->AffecterContraintesInitiales(ANumeroArticle);
      AErreur = GenererErreurCorrection(Charger(RS_VerifModificationEffectuee), ANumeroArticle);
    } catch (const Exception&) {
      AErreur =
          GenererErreurCorrection(Charger(RS_VerifModificationArticleImpossible), ANumeroArticle);
    }
  }
};

// A part whose generation value names a lost subject is no longer generated.
class TCorrecteurValeurGenerationDePartieDeClasse : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurValeurGenerationDePartieDeClasse, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
    try {
      auto* t = static_cast<TBaseXiSco*>(FBaseXi)->XiPartieDeClasse();
      TypePartieDeClasse p;
      // The full record is read before it is modified, because Modifier writes the whole of it
      // back. Starting from a blank record would wipe the name, class and partition of the part.
      t->LireExistant(ANumeroArticle, p);
      // The same pair of values as in the repair of the generation kind, so the part then
      // satisfies that verifier too.
      p.GenerationAutomatique = GAPAucun;
      p.ValeurGeneration = 0;
      t->Modifier(ANumeroArticle, p);
      AErreur = GenererErreurCorrection(Charger(RS_VerifModificationEffectuee), ANumeroArticle);
    } catch (const Exception&) {
      AErreur =
          GenererErreurCorrection(Charger(RS_VerifModificationArticleImpossible), ANumeroArticle);
    }
  }
};

// This function and the next one give the two correctors the form that CorrecteurPropre expects: a
// field name in, a corrector out.
IPtr<ICorrecteurArticle> CorrecteurContraintes(const UString& AChamp) {
  return Nouveau<TCorrecteurContraintesDeClasse>(AChamp);
}
IPtr<ICorrecteurArticle> CorrecteurValeurGeneration(const UString& AChamp) {
  return Nouveau<TCorrecteurValeurGenerationDePartieDeClasse>(AChamp);
}
// Supplies the replacement for a lost NumeroMaquetteReleve. Its form is the one Modification takes
// as second argument, which receives the base and returns an article number.
uint32_t MaquetteReservee(TBaseXiSco* ABase) {
  return ABase->XiMaquetteReleve()->NumeroReleveStandard();
}

// --- Declarations.

template <class T>
constexpr TFabriqueVerification FS = &FabriquerVerification<T>;

// The declaration is a local static, built at the first call and then shared, so the returned
// reference stays valid. It gives the table, the treatment of each reference field, then the
// verifiers. References with a function as second argument take their new value from it, and
// NumeroContraintes has its own corrector.
const TDeclarationVerificateur& VerificateurClasse() {
  static const TDeclarationVerificateur d{
      u"TVerificateurClasse",
      u"TXiClasse",
      {Modification(u"NumeroNiveau"), Modification(u"NumeroExamenScolaire"),
       Modification(u"NumeroFiliere"), Modification(u"NumeroDivisionGEP"),
       Modification(u"NumeroEtablissementBase", &EtablissementPrincipal),
       CorrecteurPropre(u"NumeroContraintes", &CorrecteurContraintes),
       Modification(u"NumeroMaquetteReleve", &MaquetteReservee)},
      {FS<TVerificateurUniciteFonctionnelleDeClasse>,
       FS<TVerificateurCalendrierPreferentielDeClasse>, FS<TVerificateurNomClasseSansTrim>,
       FS<TVerificateurClassePeriodeNotationManquante>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurClasse);

// A part without its class or its partition is deleted, whereas a lost subject only resets the
// generation. The check of the class against the partition is listed before the GAEV links, which
// use the part's NumeroClasse to find the other parts; that order should be kept.
const TDeclarationVerificateur& VerificateurPartieDeClasse() {
  static const TDeclarationVerificateur d{
      u"TVerificateurPartieDeClasse",
      u"TXiPartieDeClasse",
      {Suppression(u"NumeroClasse"), Suppression(u"NumeroPartition"),
       Modification(u"NumeroDivisionGEP"),
       CorrecteurPropre(u"ValeurGeneration", &CorrecteurValeurGeneration)},
      {FS<TVerificateurClasseParDefautDePartieDeClasse>,
       FS<TVerificateurClasseDePartitionDePartieDeClasse>,
       FS<TVerificateurGenerationAutomatiqueDePartieDeClasse>,
       FS<TVerificateurLiensPartiesDeClasseGAEV>, FS<TVerificateurPartiesMv>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurPartieDeClasse);

// The verifiers listed here work on the whole table, unlike those of the other declarations, yet
// they are produced by the same FS template and placed in the same kind of list.
const TDeclarationVerificateur& VerificateurPartition() {
  static const TDeclarationVerificateur d{
      u"TVerificateurPartition",
      u"TXiPartition",
      {Suppression(u"NumeroClasse")},
      {FS<TVerificateurUniciteMalveroNonGAEVParClasse>, FS<TVerificateurUniciteSconetParClasse>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurPartition);

// The check that both parts share a class is listed before the one on the mirror link. In the
// other order, a mirror could be created for a link that is then deleted.
const TDeclarationVerificateur& VerificateurRelationPartiesDeClasse() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationPartiesDeClasse",
      u"TXiRelationPartiesDeClasse",
      {Suppression(u"NumeroPartie1"), Suppression(u"NumeroPartie2")},
      {FS<TVerificateurClasseDesPartiesDeRelationPartiesDeClasse>,
       FS<TVerificateurReciproqueDeRelationPartiesDeClasse>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationPartiesDeClasse);

// NumeroContrat appears twice in effect: the field entry deals with a reference to a contract that
// does not exist, and the verifier with an existing contract that disagrees with the classes.
const TDeclarationVerificateur& VerificateurGroupe() {
  static const TDeclarationVerificateur d{
      u"TVerificateurGroupe",
      u"TXiGroupe",
      {Modification(u"NumeroNiveau"), Modification(u"NumeroContrat"),
       Modification(u"NumeroGroupeGEP")},
      {FS<TVerificateurValiditeContratDeGroupe>, FS<TVerificateurClesUniquesNomKIVSansTrimDeGroupe>,
       FS<TVerificateurClesUniquesNomMALVEROSansTrimDeGroupe>,
       FS<TVerificateurLiensPartiesDeGroupe>, FS<TVerificateurGenreNotationCalculeeDeGroupe>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurGroupe);

// A relation that has lost its group or its component is deleted. The kind of component is checked
// before the GAEV rule, which only knows how to read classes and parts.
const TDeclarationVerificateur& VerificateurRelationGroupeComposante() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationGroupeComposante",
      u"TXiRelationGroupeComposante",
      {Suppression(u"NumeroGroupe"), Suppression(u"NumeroComposante")},
      {FS<TVerificateurGenreComposanteDeRelationGroupeComposante>,
       FS<TVerificateurNonMixitudeGAEVGroupe>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationGroupeComposante);

// These entries let a single verifier run by itself, under a name attached to the table's
// verifier, without the rest of the list. The class behind each must stay usable without the
// checks that normally surround it.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurClasse, VerifierRelationPeriodeNotationClasse,
                               TVerificateurClassePeriodeNotationManquante);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurPartieDeClasse, VerifierPartiesGenereesPourMv,
                               TVerificateurPartiesMv);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurGroupe, VerifierGenreNotationCalculee,
                               TVerificateurGenreNotationCalculeeDeGroupe);
// This verifier is absent from the list of VerificateurGroupe, so the ordinary verification of
// groups does not include it. This entry is where it is made available.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurGroupe, VerifierGroupeCreeDansKIV,
                               TVerificateurGroupeCreeDansKIV);

}  // namespace

}  // namespace tessaron
