// The pupils' orientation entries (IServiceOrientationEleve): one entry a
// pupil, kind and rank. Copying a kind to another stops at the pupil's
// limit of family requests and keeps the council's opinion and the
// parents' answer of the entries it overwrites. A deletion updates the
// pupil documents first, in one transaction with it. Main thread only.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_DocJointEleve.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_Zone.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_orientation_eleve {

// Declares the ordinary operations on orientation entries and adds one hand-written operation that
// copies a pupil's choices from one kind to another. For each pupil it gathers the source entries,
// works out a limit from the levels of the year's classes, then fills the target entries rank by
// rank, creating those that are missing. Its writes go back through the declared service rather
// than straight to the table.
constexpr auto& OrientationsEleves = TableSco<&TBaseXiSco::XiOrientationEleve>;
constexpr auto& ElevesOrientation = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& ZonesOrientation = TableSco<&TBaseXiSco::XiZone>;

// Runs while the entry still exists. The kind goes with the number because a number alone does not
// tell which table it belongs to.
void DetacherDocumentsDeLOrientation(TAppelDeclare& a) {
  ServiceRequis<IServiceDocJointEleve>(a.Base)->MAJSurSuppressionEvenementVS(GEVS_OrientationEleve,
                                                                             a.Numero);
}

// The highest second-step limit of family requests among the levels of
// the pupil's classes of the year; 0 in no class.
int32_t LimiteDemandesFamille(TBaseXiSco* B, uint32_t AEleve) {
  TXiRelationRessourceEleve* r = B->XiRelationRessourceEleve();
  // Starting from zero makes a pupil without a class copy nothing, since the first rank is already
  // above the limit.
  int32_t LLimite = 0;
  // The period is the whole year, so a pupil who moved from a class whose level allows 2 requests
  // to one that allows 3 gets 3, whatever the date of the copy.
  for (uint32_t n : r->ListerRelationsDEleveSurPeriode(AEleve, TypeGenreRessource::Classe,
                                                       B->ParametresAnnee()->GetPremiereDate(),
                                                       B->ParametresAnnee()->GetDerniereDate())) {
    TypeClasse c;
    // A class that cannot be read is passed over, as is a level below; neither stops the search or
    // lowers the limit found so far.
    if (!B->XiClasse()->Lire(r->Article(n).NumeroRessource, c)) continue;
    TypeNiveau v;
    if (B->XiNiveau()->Lire(c.NumeroNiveau, v))
      LLimite = std::max(LLimite, v.NombreMaxDemandeFamille[Etape2]);
  }
  return LLimite;
}

class TMethodesOrientationEleve : public TObjetInterfacable,
                                  public TNonApplicable_IServiceOrientationEleve {
 public:
  // The base TNonApplicable_IServiceOrientationEleve stands in for the interface's other methods,
  // so only the copy is overridden here; the rest are described in the declaration below.
  TS_CLASSE(TMethodesOrientationEleve, TObjetInterfacable)
  TS_INTERFACES(IServiceOrientationEleve)
  explicit TMethodesOrientationEleve(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  IPtr<IResultat> ReporterOrientationTableauElevesDeType1VersType2(
      std::span<const uint32_t> ATableauEleves, const TypeGenreOrientation& AType1,
      const TypeGenreOrientation& AType2, const TypeOptionOperationTableau& AOption) override {
    // Each pupil is one step of the table operation, and AOption tells it what to do when a step
    // fails. The lambda refers to this call's parameters and must not outlive it.
    return ExecuterSurTableau(
        CreerResultatModificationTableauPartielle(0), FBase->XiEleve(), ATableauEleves, AOption,
        [&](uint32_t e) { Reporter(e, AType1, AType2); }, false);
  }

 private:
  void Reporter(uint32_t AEleve, TypeGenreOrientation AType1, TypeGenreOrientation AType2) {
    TXiOrientationEleve* t = FBase->XiOrientationEleve();
    IPtr<IServiceOrientationEleve> s = ServiceRequis<IServiceOrientationEleve>(FBase);
    // Source numbers are gathered before any write, because the loop below may add entries for
    // this same pupil to the table being listed.
    std::vector<uint32_t> LSources;
    for (uint32_t n : t->ListerParEleve(AEleve))
      if (t->Article(n).GenreOrientation == AType1) LSources.push_back(n);
    const int32_t LLimite = LimiteDemandesFamille(FBase, AEleve);
    // Ranks count the copied entries and ignore the sources' own Ordre: sources with Ordre 1 and 3
    // fill target ranks 1 and 2. Target entries of higher ranks are left as they are.
    uint32_t LRang = 1;
    for (uint32_t n : LSources) {
      // With a limit of 2 and three sources, ranks 1 and 2 are written, then 2 < 3 skips the
      // third. The rank no longer moves, so later sources are skipped too.
      if (LLimite < static_cast<int32_t>(LRang)) continue;
      // A copy, so the creation and the change below cannot alter the values being carried over.
      const TypeOrientationEleve LSource = t->Article(n);
      uint32_t LCible = t->TrouverOrientation(AEleve, AType2, LRang);
      if (LCible == 0) {
        // Defaults come first, then the pupil, kind and rank that TrouverOrientation searches by.
        // The creation puts the new number in LCible, so both paths continue with an existing
        // entry.
        TypeOrientationEleve m;
        t->ValeursParDefaut(m);
        m.NumeroEleve = AEleve;
        m.GenreOrientation = AType2;
        m.Ordre = LRang;
        s->CreerSurModele(m, LCible);
      }
      // Starts from the stored target and replaces only the fields below. Starting from a blank
      // record or from the source would lose what the target alone holds.
      TypeOrientationEleve c = t->Article(LCible);
      c.NumeroOrientation = LSource.NumeroOrientation;
      c.NumeroSpecialite = LSource.NumeroSpecialite;
      c.NumeroEtablissement = LSource.NumeroEtablissement;
      c.NumeroOption = LSource.NumeroOption;
      c.Commentaire = LSource.Commentaire;
      c.NumeroZone = LSource.NumeroZone;
      c.OrigineSaisie = LSource.OrigineSaisie;
      s->Modifier(LCible, c);
      ++LRang;
    }
  }

  // Not owned: the base must outlive this object.
  TBaseXiSco* FBase;
};

}  // namespace service_orientation_eleve

const TDeclarationService& DeclarationServiceOrientationEleve() {
  using enum TypeOperationDeclaree;
  using namespace service_orientation_eleve;
  // The copy operation appears among the links but not among the operations, because its body is
  // in the object made by MethodesPropres. Both deletions need the documents' hook; one without it
  // would leave the documents unaware of the deletion.
  static const TDeclarationService d{
      .Nom = u"TServiceOrientationEleve",
      .Interface = IServiceOrientationEleve::IID,
      .Table = &OrientationsEleves,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierZone", .Genre = Modification, .Champ = u"NumeroZone"},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &DetacherDocumentsDeLOrientation},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &DetacherDocumentsDeLOrientation}},
      .Liens = {{u"Creer", u"ANumeroEleve", &ElevesOrientation, TypeControleLien::Existant},
                {u"ModifierZone", u"ANumeroZone", &ZonesOrientation},
                {u"ReporterOrientationTableauElevesDeType1VersType2", u"ATableauEleves.Elements",
                 &ElevesOrientation}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesOrientationEleve>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceOrientationEleve);

}  // namespace tessaron
