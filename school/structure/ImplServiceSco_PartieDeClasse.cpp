// The class parts service: creation (a new part's default links written
// straight into the links table, the class recoloured when its partition
// gets its first part), the fields, and deletion with its cascade: the
// blocking data analysed first, then the pupils, the courses (locked weeks
// emptied and make-room updates suspended, given back on every exit), the
// workbook's detachments, the links, violations, modification marks,
// publications, absences and staff assignments that name the part; the
// partition goes with its last part.
// A cascade needs a service only when something names the part, else
// "Service non recensé" undoes the deletion. Rights are checked at
// dispatch. Main thread only.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/AnalyseSuppressionRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/CoursDeRessource.h"
#include "school/frame/GardesLot.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/interfaces/timetable/ServiceSco_Violation.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_ModificationRessource.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "school/structure/EtapesSuppression.h"

namespace tessaron {

// Creates, changes and deletes class parts, partly through declared operations with hooks and
// partly through a class written by hand. Both named creations meet in Nouvelle, which calls the
// registered CreerSurModele so that ApresCreer runs, then adds the links in the same transaction.
// A deletion passes through AvantSupprimer while the article still exists, and through
// ApresSupprimer once it is gone, which may go on to delete the partition. The setters written by
// hand share Ecrire, which changes the table directly and so runs no hook.
TS_RESOURCESTRING(RS_ValeurGenerationInvalide, u"valeur génération invalide");
TS_RESOURCESTRING(RS_SuppressionPartieSysteme,
                  u"Suppression d'une partie d'une partition non modifiable");
TS_RESOURCESTRING(
    RS_SuppressionPartieAvecNotes,
    u"Suppression d'une partie de classe avec des notes, appréciations ou évaluations");

namespace service_partie_de_classe {

// These accessors serve the declaration at the end, as the operations' table and as the tables the
// parameters in Liens refer to. The methods reach the tables through the base instead.
constexpr auto& Parties = TableSco<&TBaseXiSco::XiPartieDeClasse>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Partitions = TableSco<&TBaseXiSco::XiPartition>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;
constexpr auto& DivisionsGEP = TableSco<&TBaseXiSco::XiDivisionGEP>;

// Shared by the deletion, which resets such a part to GAPAucun, and by Lier, which may leave it
// without a default link.
bool DuProduitVieScolaire(TypeGenreGenerationAutomatiquePartie g) {
  return g == GAPMalveroNonGAEV || g == GAMalveroGAEV;
}

// The articles of ATable whose record satisfies AFiltre, in the table's order.
template <class X, class F>
std::vector<uint32_t> ArticlesDont(X* ATable, F AFiltre) {
  // The result is a separate list of numbers, so a caller can delete from the table while walking
  // it. An empty list means that nothing matched.
  std::vector<uint32_t> r;
  for (uint32_t n : *ATable)
    if (AFiltre(ATable->Article(n))) r.push_back(n);
  return r;
}

// The class recoloured when the partition has just got its first part.
void ApresCreer(TAppelDeclare& a) {
  // The hook runs after the insertion, so the new part is already in the list: size 1 means it is
  // the first, while a second part gives 2 and leaves the colour alone.
  const auto& p = *static_cast<const TypePartieDeClasse*>(a.Enregistrement);
  if (a.Base->XiPartieDeClasse()->ListerPartiesDePartition(p.NumeroPartition).size() == 1)
    ServiceRequis<IServicePartition>(a.Base)->MettreAJourCouleurDeClasse(p.NumeroClasse);
}

// The generation kind and its value: 0, a subject, or a half.
void ControlerGeneration(TBaseXiSco* B, TypeGenreGenerationAutomatiquePartie g, uint32_t v) {
  // Starts false, so a kind without a case below is refused too. GAPAucun passes with 0 and fails
  // with 1; GAPDedoublement passes with 1 or 2 and fails with 0 or 3.
  bool LValide = false;
  switch (g) {
    case GAPAucun:
    case GAPAutre:
    case GAPMalveroNonGAEV:
    case GAMalveroGAEV:
    case GAPSconet:
      LValide = v == 0;
      break;
    case GAPMatiere:
      // Here the value is the number of a subject, which must exist at the time of the call.
      LValide = v != 0 && B->XiMatiere()->ArticleExiste(v);
      break;
    case GAPDedoublement:
    case GAPFillesGarcons:
    case GAPDedoublementManuel:
      LValide = v == 1 || v == 2;
      break;
    case GAPUnTiersDeuxTiers:
      // LValide stays false, so this kind is refused whatever its value.
      break;
  }
  if (!LValide) throw EArgumentInvalide(Charger(RS_ValeurGenerationInvalide));
}

// Deletion of P, before its article goes: the blocking data, then what
// names it, each list taken before the first change.
void AvantSupprimer(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t P = a.Numero;
  // Both values are read by parameter name from the call being served, so Supprimer and
  // SupprimerTableau can share this hook as long as their parameters keep these names.
  const auto LForcees = Parametre<TypesForcageDonneesBloquantesSR>(a, u"ADonneesBloquantesAForcer");
  const auto LStatuts = Parametre<TypeEnsembleStatut>(a, u"AForcerSuppressionCoursDeStatut");
  // The option picks the mask, and so which kinds of data count as blocking for this deletion.
  const bool LNouvelle = OptionsNebrix().NouvelleSuppressionRessource;
  TypeResultatAnalyseSuppression LAnalyse;
  // The analysis takes a list; the hook handles one part at a time and gives it a list of one.
  const uint32_t LListe[] = {P};
  AnalyserSuppressionPartiesDeClasse(
      *B, LListe, LAnalyse,
      {.DonneesBloquantesAForcer = LForcees,
       .ForcerSuppressionCoursDeStatut = LStatuts,
       .MasqueBloquant = LNouvelle ? KMasquePurgePartiesNouvelle : KMasquePurgeParties});
  // Nothing has been written yet at this point, so a refusal leaves the part and its links as they
  // were.
  if (!LAnalyse.RessourcesSupprimables.Contains(P)) {
    // The system partition is tested first and has its own exception; any other reason for refusal
    // ends in the exception about marks.
    if (LAnalyse.PartiesSysteme.Contains(P))
      throw EErreurSuppressionPartiesSystem(Charger(RS_SuppressionPartieSysteme));
    throw EErreurSuppressionPartiesAvecNotes(Charger(RS_SuppressionPartieAvecNotes));
  }
  // The kind must be tested with the number, since each resource table numbers its own articles: a
  // class 7 and a part 7 can both exist.
  const auto EstP = [P](TypeGenreRessource g, uint32_t n) {
    return g == TypeGenreRessource::PartieDivision && n == P;
  };
  const std::vector<uint32_t> LAppartenances =
      B->XiRelationRessourceEleve()->ListerRelationsDeRessource(P,
                                                                TypeGenreRessource::PartieDivision);
  const std::vector<uint32_t> LLiens = B->XiRelationPartiesDeClasse()->ListerRelationsDePartie(P);
  const std::vector<uint32_t> LViolations =
      ArticlesDont(B->XiViolation(), [&](const TypeViolation& v) {
        return EstP(v.FIdentite.FGenreRessource, v.FIdentite.FNumeroRessource);
      });
  const std::vector<uint32_t> LMarques =
      ArticlesDont(B->XiModificationRessource(), [&](const TypeModificationRessource& m) {
        // The marks and the publications store the extended kind, so they compare with PartieEx
        // and cannot use EstP.
        return m.GenreRessourceEx == PartieEx && m.NumeroRessource == P;
      });
  const std::vector<uint32_t> LPublications =
      ArticlesDont(B->XiPublication(), [&](const TypePublication& x) {
        return x.GenreRessourceEx == PartieEx && x.NumeroRessource == P;
      });
  const std::vector<uint32_t> LAbsences = ArticlesDont(
      B->XiAbsenceRessource(),
      [&](const TypeAbsenceRessource& x) { return EstP(x.GenreRessource, x.NumeroRessource); });
  const std::vector<uint32_t> LPersonnels =
      ArticlesDont(B->XiRelationPersonnelRessource(), [&](const TypeRelationPersonnelRessource& x) {
        return EstP(x.GenreRessource, x.NumeroRessource);
      });
  // The analysis sorts the courses to delete into three lists, handed over separately to the
  // course layer further down.
  const auto LNormaux = LAnalyse.CoursNormauxSupprimes.GetItems();
  const auto LHistoriques = LAnalyse.CoursHistoriquesSupprimes.GetItems();
  const auto LSubstituts = LAnalyse.CoursRemplacementSupprimes.GetItems();
  // Generated from the school-life product: no longer.
  if (const auto& r = *static_cast<TypePartieDeClasse*>(a.Enregistrement);
      DuProduitVieScolaire(r.GenerationAutomatique)) {
    // Works on a copy and writes it straight to the table, before the pupils and the courses are
    // dealt with.
    TypePartieDeClasse x = B->XiPartieDeClasse()->Article(P);
    x.GenerationAutomatique = GAPAucun;
    B->XiPartieDeClasse()->Modifier(P, x);
  }
  // Each pupil leaves the part over all the dates of their memberships.
  if (!LAppartenances.empty()) {
    // One entry per pupil, holding the earliest start and the latest end. Memberships from 1
    // September to 20 December and from 5 January to 30 June give a single call from 1 September
    // to 30 June, gap included.
    std::map<uint32_t, std::pair<TDateTime, TDateTime>> LEleves;
    for (uint32_t n : LAppartenances) {
      const TypeRelationRessourceEleve& m = B->XiRelationRessourceEleve()->Article(n);
      // try_emplace leaves an existing entry untouched and reports false; the dates are then
      // widened by hand.
      auto [it, LNouveau] = LEleves.try_emplace(m.NumeroEleve, m.DateDebut, m.DateFin);
      if (!LNouveau) {
        it->second.first = std::min(it->second.first, m.DateDebut);
        it->second.second = std::max(it->second.second, m.DateFin);
      }
    }
    IPtr<IServiceGestionRessourcesDeleve> s = ServiceRequis<IServiceGestionRessourcesDeleve>(B);
    for (const auto& [e, d] : LEleves)
      s->EnleverLEleveDeLaPartieEntreLesDates(e, P, d.first, d.second, false, true);
  }
  {
    // The courses under both batch guards: the analysis' courses deleted,
    // the part taken out of those it stays in; nothing asked of the course
    // layer for a part in no course.
    const TGardesLot LGardes(B);
    // The scan of the links table runs only when the three lists are empty. A part that sits in a
    // course which is to be kept has empty lists but a matching row, so the call is still made to
    // take it out.
    if (!LNormaux.empty() || !LHistoriques.empty() || !LSubstituts.empty() ||
        !ArticlesDont(B->XiRelationCoursRessource(), [&](const TypeRelationCoursRessource& r) {
           return r.GenreRessource == TypeGenreRessource::PartieDivision && r.NumeroRessource == P;
         }).empty())
      RetirerRessourceDesCours(B, {.Genre = TypeGenreRessource::PartieDivision,
                                   .Ressource = P,
                                   .Normaux = LNormaux,
                                   .Historiques = LHistoriques,
                                   .Substituts = LSubstituts});
  }
  // Comes after the courses and outside the block, so the batch guards have already been released.
  DetacherCahiersDeTextesDeRessource(B, TypeGenreRessource::PartieDivision, P);
  constexpr auto A = OOT_AnnulerSiErreur;
  if (!LLiens.empty())
    ServiceRequis<IServiceRelationPartiesDeClasse>(B)->SupprimerTableau(LLiens, A);
  if (!LViolations.empty()) {
    IPtr<IServiceViolation> s = ServiceRequis<IServiceViolation>(B);
    // The list dates from before the courses were changed, so a violation may have gone since; its
    // existence is tested again just before each deletion.
    for (uint32_t v : LViolations)
      if (B->XiViolation()->ArticleExiste(v)) s->Supprimer(v);
  }
  if (!LMarques.empty())
    ServiceRequis<IServiceModificationRessource>(B)->SupprimerTableau(LMarques, A);
  if (!LPublications.empty())
    ServiceRequis<IServicePublication>(B)->SupprimerTableau(LPublications, A);
  if (!LAbsences.empty())
    ServiceRequis<IServiceAbsenceRessource>(B)->SupprimerTableau(LAbsences, A);
  if (!LPersonnels.empty())
    ServiceRequis<IServiceRelationPersonnelRessource>(B)->SupprimerTableau(LPersonnels, A);
}

// The partition goes with its last part, the class recoloured first.
void ApresSupprimer(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const auto& p = *static_cast<const TypePartieDeClasse*>(a.Enregistrement);
  // The part is already out of the table, so an empty list means it was the last. With two parts,
  // deleting one leaves one in the list and stops here; deleting the other goes on. A partition
  // that no longer exists also stops here.
  if (!B->XiPartition()->ArticleExiste(p.NumeroPartition) ||
      !B->XiPartieDeClasse()->ListerPartiesDePartition(p.NumeroPartition).empty())
    return;
  IPtr<IServicePartition> s = ServiceRequis<IServicePartition>(B);
  s->MettreAJourCouleurDeClasse(p.NumeroClasse);
  // The forcing choices of the original call are passed on, so the partition is judged by the same
  // permissions as its part.
  s->Supprimer(p.NumeroPartition,
               Parametre<TypesForcageDonneesBloquantesSR>(a, u"ADonneesBloquantesAForcer"),
               Parametre<TypeEnsembleStatut>(a, u"AForcerSuppressionCoursDeStatut"));
}

// The methods outside the pattern.
class TPropresPartieDeClasse : public TObjetInterfacable,
                               public TNonApplicable_IServicePartieDeClasse {
 public:
  TS_CLASSE(TPropresPartieDeClasse, TObjetInterfacable)
  TS_INTERFACES(IServicePartieDeClasse)
  explicit TPropresPartieDeClasse(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void Creer(const UString& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
             bool AOptionsCreerRelations, uint32_t& ANumeroCree) override {
    // With AParGeneration false, GAPAucun and 0 are not written to the record, which keeps the
    // table's default generation. They only fill the parameters.
    Nouvelle(ANom, ANumeroClasse, ANumeroPartition, GAPAucun, 0, AOptionsCreerRelations, false,
             ANumeroCree);
  }

  void CreerParGenerationAuto(const UString& ANom, uint32_t ANumeroClasse,
                              uint32_t ANumeroPartition,
                              const TypeGenreGenerationAutomatiquePartie& AGenre, uint32_t AValeur,
                              uint32_t& ANumeroCree) override {
    // Cleared before the check, which may throw, so the caller never reads an old number after a
    // refusal.
    ANumeroCree = 0;
    ControlerGeneration(FBase, AGenre, AValeur);
    // A generated part always asks for its default links; Lier then applies the rule for generated
    // parts.
    Nouvelle(ANom, ANumeroClasse, ANumeroPartition, AGenre, AValeur, true, true, ANumeroCree);
  }

  void ModifierGenerationAutomatique(uint32_t ANumeroPartieDeClasse,
                                     const TypeGenreGenerationAutomatiquePartie& AGenre,
                                     uint32_t AValeur) override {
    TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartieDeClasse, false);
    // Comes after the existence check, so an unknown part is still reported; for a known part
    // nothing is written.
    if (AGenre == GAPMatiere) return;  // the subject's own setter
    Ecrire(ANumeroPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.GenerationAutomatique = AGenre;
      p.ValeurGeneration = AValeur;
    });
  }

  void ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse,
                                            uint32_t ANumeroMatiere) override {
    TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartieDeClasse, false);
    TCustomXi::VerifierArticleExiste(FBase->XiMatiere(), ANumeroMatiere, false);
    Ecrire(ANumeroPartieDeClasse, [&](TypePartieDeClasse& p) {
      // Kind and value are set together, since the value is read as a subject number only under
      // GAPMatiere.
      p.GenerationAutomatique = GAPMatiere;
      p.ValeurGeneration = ANumeroMatiere;
    });
  }

  void ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroDivisionGEP,
                           bool AUpdateNomDivisionGEP) override {
    TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartieDeClasse, false);
    TCustomXi::VerifierArticleExiste(FBase->XiDivisionGEP(), ANumeroDivisionGEP, true);
    // May be null when no division answers to the number; the name is then emptied and the
    // headcount kept.
    const TypeDivisionGEP* d = FBase->XiDivisionGEP()->TrouverArticle(ANumeroDivisionGEP);
    Ecrire(ANumeroPartieDeClasse, [&](TypePartieDeClasse& p) {
      p.NumeroDivisionGEP = ANumeroDivisionGEP;
      // Leaves the lambda only: Ecrire still saves the record with its new division number.
      if (!AUpdateNomDivisionGEP) return;
      p.NomDivisionGEP = d ? d->Nom : UString();
      // Fills a missing headcount without replacing one. With a division of 24, a part at 0
      // becomes 24 and a part at 18 stays at 18.
      if (d && p.Effectif == 0) p.Effectif = d->Effectif;
    });
  }

 private:
  template <class F>
  void Ecrire(uint32_t n, F AChanger) {
    // Changes a copy and hands the whole record back to the table, so the fields AChanger leaves
    // alone keep their values. The number must exist; the setters check it beforehand.
    TypePartieDeClasse p = FBase->XiPartieDeClasse()->Article(n);
    AChanger(p);
    FBase->XiPartieDeClasse()->Modifier(n, p);
  }

  // The default record with its fields, created by CreerSurModele (which
  // recolours the class), then its default links when asked.
  void Nouvelle(const UString& ANom, uint32_t AClasse, uint32_t APartition,
                TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur, bool ALiens,
                bool AParGeneration, uint32_t& ANumeroCree) {
    // The number is given to the caller only after Valider, so a failure in the creation or in the
    // links leaves 0.
    ANumeroCree = 0;
    TXiPartieDeClasse* t = FBase->XiPartieDeClasse();
    TypePartieDeClasse r;
    // Must come before the assignments below, which it would otherwise overwrite.
    t->ValeursParDefaut(r);
    r.Nom = ANom;
    r.NumeroClasse = AClasse;
    r.NumeroPartition = APartition;
    if (AParGeneration) {
      r.GenerationAutomatique = AGenre;
      r.ValeurGeneration = AValeur;
    }
    // Covers the part and its links together: an exception in Lier leaves before Valider, with the
    // part not confirmed either.
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    uint32_t N = 0;
    // Goes through the registered service and not the table, so that ApresCreer sees the new part.
    ServiceRequis<IServicePartieDeClasse>(FBase)->CreerSurModele(r, N);
    if (ALiens) Lier(N, AGenre, AParGeneration);
    LPortee.Valider();
    ANumeroCree = N;
  }

  // Towards every part of the class outside N's partition, obligatory when
  // either side is GAEV, without the link checks.
  void Lier(uint32_t N, TypeGenreGenerationAutomatiquePartie AGenre, bool AParGeneration) {
    TXiPartieDeClasse* t = FBase->XiPartieDeClasse();
    const TypePartieDeClasse& p = t->Article(N);
    const bool LGaev = FBase->XiPartition()->EstPartitionGaev(p.NumeroPartition);
    // The links are all chosen before the first is created, each with its obligatory flag.
    std::vector<std::pair<uint32_t, bool>> LLiens;
    for (uint32_t q : t->ListerPartiesDeClasseHorsPartition(p.NumeroClasse, p.NumeroPartition)) {
      // Two rules for leaving a part out. A generated part of kind GAPMalveroNonGAEV skips those
      // that are not GAEV. A part created by name in a partition that is not GAEV skips those
      // generated from the school-life product. So, for a part created by name there, a neighbour
      // of kind GAPAucun is linked, and one of kind GAPMalveroNonGAEV is not.
      const bool QGaev = t->EstPartieGaev(q);
      if (AParGeneration ? (AGenre == GAPMalveroNonGAEV && !QGaev)
                         : (!LGaev && DuProduitVieScolaire(t->Article(q).GenerationAutomatique)))
        continue;
      LLiens.emplace_back(q, LGaev || QGaev);
    }
    // Returns before asking for the links service, so the first partition of a class can be filled
    // without it.
    if (LLiens.empty()) return;
    IPtr<IServiceRelationPartiesDeClasse> s = ServiceRequis<IServiceRelationPartiesDeClasse>(FBase);
    for (const auto& [q, LObligatoire] : LLiens) {
      // Receives the number of the new link, which is not used afterwards.
      uint32_t n = 0;
      s->Creer(N, q, LObligatoire, true, n);
    }
  }

  // A plain pointer that this class never frees; the base must outlive the object.
  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresPartieDeClasse>(ABase));
}

// The make-room updates suspended around a whole array of deletions.
std::shared_ptr<void> GardeFairePlace(TBaseXiSco* ABase) {
  // The shared_ptr to void still destroys a TGardeFairePlace, since make_shared records the real
  // type; the suspension ends when the last holder lets go.
  return std::make_shared<TGardeFairePlace>(ABase);
}

}  // namespace service_partie_de_classe

const TDeclarationService& DeclarationServicePartieDeClasse() {
  using enum TypeOperationDeclaree;
  using namespace service_partie_de_classe;
  // Both deletions share the same hooks, and the array form adds a guard held around the whole
  // batch. Liens ties the parameters of the methods written by hand to their tables, by method and
  // parameter name, so renaming either in the interface means changing it here as well.
  static const TDeclarationService d{
      .Nom = u"TServicePartieDeClasse",
      .Interface = IServicePartieDeClasse::IID,
      .Table = &Parties,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Apres = &ApresCreer},
                     {.Methode = u"ModifierNom", .Genre = Modification},
                     {.Methode = u"ModifierEffectif", .Genre = Modification},
                     {.Methode = u"ModifierEffectifTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansSucces = true},
                     {.Methode = u"ModifierHorsEnseignement", .Genre = Modification},
                     {.Methode = u"ModifierNomDivisionGEP", .Genre = Modification},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &AvantSupprimer,
                      .Apres = &ApresSupprimer},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .GardeTableau = &GardeFairePlace,
                      .Avant = &AvantSupprimer,
                      .Apres = &ApresSupprimer}},
      .Liens = {{u"Creer", u"ANumeroClasse", &Classes},
                {u"Creer", u"ANumeroPartition", &Partitions},
                {u"CreerParGenerationAuto", u"ANumeroClasse", &Classes},
                {u"CreerParGenerationAuto", u"ANumeroPartition", &Partitions},
                {u"Creer", u"ANumeroCree", &Parties},
                {u"CreerParGenerationAuto", u"ANumeroCree", &Parties},
                {u"ModifierGenerationAutomatique", u"ANumeroPartieDeClasse", &Parties},
                {u"ModifierGenerationAutomatiqueMatiere", u"ANumeroPartieDeClasse", &Parties},
                {u"ModifierGenerationAutomatiqueMatiere", u"ANumeroMatiere", &Matieres},
                {u"ModifierDivisionGEP", u"ANumeroPartieDeClasse", &Parties},
                {u"ModifierDivisionGEP", u"ANumeroDivisionGEP", &DivisionsGEP}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePartieDeClasse);

}  // namespace tessaron
