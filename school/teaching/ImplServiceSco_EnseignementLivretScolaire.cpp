// The report book's teachings (IServiceEnseignementLivretScolaire). A
// deletion first deletes the teaching's items through their service (which
// deletes their evaluations); the other teachings keep their ranks. A move
// to another kind closes the old place (the teaching at -1, those after it
// one rank down), opens the new one (from the highest rank down, those at
// or after the rank one up) and places the teaching there, the
// correspondences of the course's pupils following it; the temporary rank
// and the walk from the top keep the unique ranks at every write.
#include <cstdint>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_CorrespondanceLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_EnseignementLivretScolaire.h"
#include "school/interfaces/grading/ServiceSco_ItemLivretScolaire.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/queries/grading/RequetesLivretScolaire.h"

namespace tessaron {

namespace service_enseignement_livret {

constexpr auto& Enseignements = TableSco<&TBaseXiSco::XiEnseignementLivretScolaire>;
constexpr auto& Filieres = TableSco<&TBaseXiSco::XiFiliere>;
constexpr auto& MetaMatieres = TableSco<&TBaseXiSco::XiMetaMatiere>;

// The items go while their teaching still exists. Their numbers are gathered in a separate vector
// first, so deleting them one by one does not disturb the walk.
void SupprimerLesItems(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const std::vector<uint32_t> LItems =
      B->XiItemLivretScolaire()->ListerItemsDeLEnseignement(AAppel.Numero);
  if (LItems.empty()) return;
  IPtr<IServiceItemLivretScolaire> s = ServiceRequis<IServiceItemLivretScolaire>(B);
  for (uint32_t i : LItems) s->Supprimer(i);
}

// Holds the one operation that touches several rows: the move to another kind. Its private steps
// count on the transaction opened by the public method and on being called in its order.
class TMethodesEnseignement : public TObjetInterfacable,
                              public TNonApplicable_IServiceEnseignementLivretScolaire {
 public:
  TS_CLASSE(TMethodesEnseignement, TObjetInterfacable)
  TS_INTERFACES(IServiceEnseignementLivretScolaire)
  explicit TMethodesEnseignement(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void DeplacerVersGenreEnseignementEtRangAffichage(uint32_t ANumeroEnseignementLivretScolaire,
                                                    const TypeGenreEnseignement& AGenreEnseignement,
                                                    int32_t ARangAffichage) override;

 private:
  void EcrireRang(uint32_t AEnseignement, int32_t ARang);
  void FermerLAnciennePlace(const TypeEnseignementLivretScolaire& AEnseignement, uint32_t ANumero);
  void OuvrirLaNouvellePlace(uint32_t AFiliere, TypeGenreEnseignement AGenre, int32_t ARang);
  void Placer(uint32_t ANumero, TypeGenreEnseignement AGenre, int32_t ARang);

  TXiEnseignementLivretScolaire* Table() const { return FBase->XiEnseignementLivretScolaire(); }
  TBaseXiSco* FBase;
};

// Reads the row afresh and rewrites it with only the rank changed, so the other fields keep what
// the table holds at that moment.
void TMethodesEnseignement::EcrireRang(uint32_t AEnseignement, int32_t ARang) {
  TypeEnseignementLivretScolaire e = Table()->Article(AEnseignement);
  e.RangAffichage = ARang;
  Table()->Modifier(AEnseignement, e);
}

void TMethodesEnseignement::FermerLAnciennePlace(
    const TypeEnseignementLivretScolaire& AEnseignement, uint32_t ANumero) {
  // Listed before the teaching gets -1: its place in the list, in rank order, tells which ones
  // come after it.
  const std::vector<uint32_t> LDuGenre = Table()->ListerEnseignementsDeLaFiliereEtDuGenre(
      AEnseignement.NumeroFiliere, AEnseignement.GenreEnseignement);
  // Frees the old rank before a neighbour moves onto it.
  EcrireRang(ANumero, -1);
  bool LApres = false;
  for (uint32_t n : LDuGenre) {
    if (n == ANumero) {
      LApres = true;
      continue;
    }
    // Going upwards, each teaching lands on the rank just freed. With ranks 1, 2, 3, 4 and the
    // second one leaving, 3 becomes 2, then 4 becomes 3.
    if (LApres) EcrireRang(n, Table()->Article(n).RangAffichage - 1);
  }
}

void TMethodesEnseignement::OuvrirLaNouvellePlace(uint32_t AFiliere, TypeGenreEnseignement AGenre,
                                                  int32_t ARang) {
  const std::vector<uint32_t> LDuGenre =
      Table()->ListerEnseignementsDeLaFiliereEtDuGenre(AFiliere, AGenre);
  // From the top down, each teaching moves onto a free rank. To open rank 2 among 1, 2, 3, first 3
  // becomes 4, then 2 becomes 3, and 2 is free; going upwards, 2 would run into 3.
  for (auto i = LDuGenre.rbegin(); i != LDuGenre.rend(); ++i) {
    const int32_t LRang = Table()->Article(*i).RangAffichage;
    // The list is in rank order, so everything further down is lower still. If ARang lies beyond
    // the last rank, the loop stops at once and nothing moves.
    if (LRang < ARang) break;
    EcrireRang(*i, LRang + 1);
  }
}

void TMethodesEnseignement::Placer(uint32_t ANumero, TypeGenreEnseignement AGenre, int32_t ARang) {
  TypeEnseignementLivretScolaire e = Table()->Article(ANumero);
  // Must be read before the row changes: the search uses the old kind, which the stored row still
  // has, since closing the old place altered only its rank.
  const std::vector<uint32_t> LCorrespondances =
      FBase->RequetesLivretScolaire()->ListerCorrespondancesDeLaFiliere(
          e.NumeroMetaMatiere, e.GenreEnseignement, e.NumeroFiliere);
  e.GenreEnseignement = AGenre;
  e.RangAffichage = ARang;
  // Kind and rank are written together, so the teaching goes from -1 in the old kind straight to
  // its opened place in the new one.
  Table()->Modifier(ANumero, e);
  if (LCorrespondances.empty()) return;
  ServiceRequis<IServiceCorrespondanceLivretScolaire>(FBase)->ModifierGenreEnseignementTableau(
      LCorrespondances, AGenre, OOT_AnnulerSiErreur);
}

void TMethodesEnseignement::DeplacerVersGenreEnseignementEtRangAffichage(
    uint32_t ANumero, const TypeGenreEnseignement& AGenre, int32_t ARang) {
  // Ranks start at 1; zero and below are turned away, which also keeps the temporary -1 from being
  // asked for as a real place.
  if (ARang <= 0 || !Table()->ArticleExiste(ANumero)) return;
  // A copy, not a view of the row: the old kind, the old rank and the Filiere number stay at hand
  // while the steps below rewrite the table.
  const TypeEnseignementLivretScolaire e = Table()->Article(ANumero);
  // Within the same kind nothing is done, even if the rank differs.
  if (e.GenreEnseignement == AGenre) return;
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // The order counts: the teaching is first put aside at -1, then room is made, then it takes that
  // room. Valider follows the last step, so an exception in between leaves a half-made move
  // unvalidated.
  FermerLAnciennePlace(e, ANumero);
  OuvrirLaNouvellePlace(e.NumeroFiliere, AGenre, ARang);
  Placer(ANumero, AGenre, ARang);
  LPortee.Valider();
}

}  // namespace service_enseignement_livret

const TDeclarationService& DeclarationServiceEnseignementLivretScolaire() {
  using enum TypeOperationDeclaree;
  using namespace service_enseignement_livret;
  // Supprimer has a step before it and none after, which is why the ranks of the others stay as
  // they are. The move is missing from Operations because the object made by MethodesPropres
  // carries it out; only its link to the teaching is declared here.
  static const TDeclarationService d{
      .Nom = u"TServiceEnseignementLivretScolaire",
      .Interface = IServiceEnseignementLivretScolaire::IID,
      .Table = &Enseignements,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerLesItems}},
      .Liens = {{u"Creer", u"ANumeroFiliere", &Filieres},
                {u"Creer", u"ANumeroMetaMatiere", &MetaMatieres},
                {u"DeplacerVersGenreEnseignementEtRangAffichage",
                 u"ANumeroEnseignementLivretScolaire", &Enseignements}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesEnseignement>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEnseignementLivretScolaire);

}  // namespace tessaron
