// The partitions service: creation, the split of a class in two halves, the
// fields, the colours of a class's parts, and deletion with its parts. The
// parts' colours alternate over the class's partitions that hold parts, in
// the order of the partitions index. A deletion first deletes the
// partition's parts through their service (the last of them may already
// delete the partition), then frees the precision entries that impose it.
// Rights are checked at dispatch. Main thread only.
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/AnalyseSuppressionRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/NommageParties.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

// Serves the partitions of a class through a declaration table at the end, which attaches two
// hooks to the standard operations and hands the remaining methods to a small class holding only
// the base. A name change leads to the recolouring of the whole class; a deletion, single or by
// array, passes through one hook that checks, clears dependents and then lets the frame finish.
// The class's methods call back through the service interface instead of calling each other
// directly. Writes made of several steps sit in nested transaction scopes, and a scope left by an
// exception before `Valider` does not keep its changes.
TS_RESOURCESTRING(RS_SuppressionPartitionAvecNotes,
                  u"Suppression d'une partition avec des notes, appréciations ou évaluations");

namespace service_partition {

// Palette entries 5 and 11 of the sixteen colours.
constexpr TColor KCouleurPaire = 0x800080;
constexpr TColor KCouleurImpaire = 0xFFFF80;

constexpr auto& Partitions = TableSco<&TBaseXiSco::XiPartition>;
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;

// The name changed: a partition with parts recolours its class.
void ApresModifierNom(TAppelDeclare& a) {
  // A partition without parts takes no colour in the recolouring pass, so renaming it cannot shift
  // the alternation of the others.
  if (a.Base->XiPartieDeClasse()->ListerPartiesDePartition(a.Numero).empty()) return;
  ServiceRequis<IServicePartition>(a.Base)->MettreAJourCouleurDeClasse(
      static_cast<const TypePartition*>(a.Enregistrement)->NumeroClasse);
}

// The partition's parts first (the last may take the partition with it),
// then the precision entries that impose it; the frame deletes it when it
// is still there.
void AvantSupprimer(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t X = a.Numero;
  // Both parameters are fetched by name because this hook serves `Supprimer` and
  // `SupprimerTableau` alike; the names must match the parameters of both.
  const auto LForcees = Parametre<TypesForcageDonneesBloquantesSR>(a, u"ADonneesBloquantesAForcer");
  const auto LStatuts = Parametre<TypeEnsembleStatut>(a, u"AForcerSuppressionCoursDeStatut");
  const bool LNouvelle = OptionsNebrix().NouvelleSuppressionRessource;
  const uint32_t LListe[] = {X};
  // The check takes a list, so the single partition is wrapped in one. It runs before any write: a
  // refused partition throws with its parts and precision entries untouched. The option changes
  // only the purge mask.
  if (!PartitionsSupprimables(*B, LListe,
                              LNouvelle ? KMasquePurgePartitionsNouvelle : KMasquePurgePartitions,
                              LStatuts, LForcees)
           .Contains(X))
    throw EErreurSuppressionPartitionAvecNotes(Charger(RS_SuppressionPartitionAvecNotes));
  // Every list taken before anything is deleted.
  const std::vector<uint32_t> LParties = B->XiPartieDeClasse()->ListerPartiesDePartition(X);
  const std::vector<uint32_t> LSaisies =
      ArticlesDontChampVaut(B->XiSaisiePrecision(), u"NumeroPartitionImposee", X);
  if (!LParties.empty()) {
    // The system-partition forcing is added to a copy, for the deletion of the parts only; the
    // check above ran with the caller's own set.
    TypesForcageDonneesBloquantesSR LAvecSysteme = LForcees;
    LAvecSysteme.Inclure(FDBSR_PartitionSystem);
    ServiceRequis<IServicePartieDeClasse>(B)->SupprimerTableau(LParties, LAvecSysteme, LStatuts,
                                                               OOT_AnnulerSiErreur);
  }
  std::vector<uint32_t> LEncore;
  // Deleting the parts may have removed or changed some of the entries listed earlier, so each is
  // read again. With 4, 7 and 9 listed, 7 since deleted and 9 no longer naming X, only 4 is kept.
  for (uint32_t s : LSaisies)
    if (const TypeSaisiePrecision* e = B->XiSaisiePrecision()->TrouverArticle(s);
        e && e->NumeroPartitionImposee == X)
      LEncore.push_back(s);
  if (!LEncore.empty())
    ServiceRequis<IServiceSaisiePrecision>(B)->ModifierPartitionTableau(LEncore, 0,
                                                                        OOT_AnnulerSiErreur);
  // The partition may have gone with its last part; the flag then keeps the frame from deleting it
  // a second time.
  if (!B->XiPartition()->ArticleExiste(X)) a.Ignorer = true;
}

// The methods outside the pattern.
class TPropresPartition : public TObjetInterfacable, public TNonApplicable_IServicePartition {
 public:
  TS_CLASSE(TPropresPartition, TObjetInterfacable)
  TS_INTERFACES(IServicePartition)
  explicit TPropresPartition(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  // Creates the halving partition and its two parts as one unit. A class that already has such a
  // partition is left alone without an error, and the returned number stays 0.
  void CreerDedoublement(uint32_t ANumeroClasse, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    TCustomXi::VerifierArticleExiste(FBase->XiClasse(), ANumeroClasse, false);
    if (!FBase->XiPartition()->EnsemblePartitionsDedoublementDeClasse(ANumeroClasse).empty())
      return;
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    uint32_t LPartition = 0;
    ServiceRequis<IServicePartition>(FBase)->Creer(
        FBase->ParametresRessources()->GetNomPartitionPredefini(partitionDedoublement),
        ANumeroClasse, GAPDedoublementManuel, false, LPartition);
    const UString LPatron =
        NomAutomatiquePartie(*FBase, ANumeroClasse, GAPDedoublementManuel, u"", false, 0);
    IPtr<IServicePartieDeClasse> LParties = ServiceRequis<IServicePartieDeClasse>(FBase);
    // The unique name is computed inside the loop, from the same pattern, so the second half is
    // named once the first already exists in the partition.
    for (uint32_t LMoitie : {1u, 2u}) {
      uint32_t LPartie = 0;
      LParties->CreerParGenerationAuto(NomPartieUnique(*FBase, LPatron, LPartition), ANumeroClasse,
                                       LPartition, GAPDedoublementManuel, LMoitie, LPartie);
    }
    LPortee.Valider();
    // Set only after validation, so a failure on either half leaves the caller with 0 and not with
    // the number of an undone partition.
    ANumeroCree = LPartition;
  }

  IPtr<IResultat> CreerDedoublementTableau(std::span<const uint32_t> ATableauClasses,
                                           const TypeOptionOperationTableau& AOption) override {
    // An empty array gives a null result, which callers must expect.
    if (ATableauClasses.empty()) return nullptr;
    IPtr<IResultat> LResultat = CreerResultatCreationTableauPartielle(0);
    IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(LResultat);
    e->SetTable(FBase->XiClasse());
    IPtr<IServicePartition> s = ServiceRequis<IServicePartition>(FBase);
    for (uint32_t k : ATableauClasses) {
      try {
        // Each class has its own scope, so a failure undoes that class alone and the loop goes on
        // to the next, whatever the option.
        TPorteeTransaction LElement(FBase, 0, TypeRepliTransaction::Tables);
        uint32_t n = 0;
        s->CreerDedoublement(k, n);
        LElement.Valider();
        // A class already halved returns 0 and counts neither as a success nor as an error. For
        // classes 3, 5 and 8, where 5 is already halved and 8 throws, the result holds one success
        // and one exception.
        if (n) e->IncrementerSucces();
      } catch (const Exception& x) {
        e->AjouterException(x, k, AOption != OOT_AnnulerSiErreur);
      }
    }
    IPtr<IResultat> r;
    e->GetResultatSelonOption(r, AOption);
    return r;
  }

  void MettreAJourCouleurDeClasse(uint32_t ANumeroClasse) override {
    TCustomXi::VerifierArticleExiste(FBase->XiClasse(), ANumeroClasse, false);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    IPtr<IServicePartition> s = ServiceRequis<IServicePartition>(FBase);
    // The colour moves on only after a partition is coloured. With three partitions of which the
    // second has no parts, the first gets 0x800080 and the third 0xFFFF80; if colouring the first
    // fails, the third gets 0x800080.
    TColor LSuivante = KCouleurPaire;
    for (uint32_t p : FBase->XiPartition()->ListerPartitionsDeClasse(ANumeroClasse)) {
      if (FBase->XiPartieDeClasse()->ListerPartiesDePartition(p).empty()) continue;
      try {
        // The inner scope confines a failure to one partition; the outer one still validates the
        // colours given to the others.
        TPorteeTransaction LCouleur(FBase, 0, TypeRepliTransaction::Tables);
        s->ModifierCouleurParties(p, LSuivante);
        LCouleur.Valider();
      } catch (const Exception&) {
        continue;  // a failure does not advance the colour
      }
      LSuivante = LSuivante == KCouleurImpaire ? KCouleurPaire : KCouleurImpaire;
    }
    LPortee.Valider();
  }

 private:
  // Borrowed, not owned: the base must outlive this object.
  TBaseXiSco* FBase;
};

IPtr<IInterface> Propres(TBaseXiSco* ABase) {
  return IPtr<IInterface>(Nouveau<TPropresPartition>(ABase));
}

}  // namespace service_partition

const TDeclarationService& DeclarationServicePartition() {
  using enum TypeOperationDeclaree;
  using namespace service_partition;
  // Built once, on the first call, and returned by reference from then on. Methods named under
  // `Liens` but absent from `Operations`, such as `CreerDedoublement`, are implemented by the
  // class that `Propres` creates.
  static const TDeclarationService d{
      .Nom = u"TServicePartition",
      .Interface = IServicePartition::IID,
      .Table = &Partitions,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierNom", .Genre = Modification, .Apres = &ApresModifierNom},
                     {.Methode = u"ModifierCouleurParties",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierGenerationAutomatique",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierGAEV",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &AvantSupprimer},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Avant = &AvantSupprimer}},
      .Liens = {{u"Creer", u"ANumeroClasse", &Classes},
                {u"CreerDedoublement", u"ANumeroClasse", &Classes},
                {u"CreerDedoublement", u"ANumeroCree", &Partitions},
                {u"CreerDedoublementTableau", u"ATableauClasses.Elements", &Classes},
                {u"MettreAJourCouleurDeClasse", u"ANumeroClasse", &Classes}},
      .MethodesPropres = &Propres,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePartition);

}  // namespace tessaron
