// The service of the filing of elements in sub-families: a row's family is
// always its sub-family's, and a family files only the kinds it accepts
// ("Modification impossible" otherwise, as for a sub-family whose family
// cannot be read). The refiling of many elements of one kind and the copy
// of one element's filing to another are array loops: an element (a copied
// row) is one unit of failure, in a level of its own, and no success is
// counted. Elements, sub-families and rows are left to the table's checks.
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "database/NetResultat.h"
#include "database/ServiceBaseXi.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/model/settings/TableSco_Famille.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/settings/TableSco_SousFamille.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace relation_famille {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationFamille>;
constexpr auto& SousFamilles = TableSco<&TBaseXiSco::XiSousFamille>;

// Creer: the family of the sub-family, which must accept the element's kind.
void FamilleDeLaSousFamille(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  auto& r = *static_cast<TypeRelationFamille*>(AAppel.Enregistrement);
  r.NumeroFamille = B->XiSousFamille()->GetNumeroFamille(r.NumeroSousFamille);
  const bool LAccepte =
      r.NumeroFamille != 0 && B->XiFamille()->ArticleExiste(r.NumeroFamille) &&
      B->XiFamille()->Article(r.NumeroFamille).GenresFamille.Contient(r.GenreFamilleElement);
  if (!LAccepte) throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
}

class TMethodesRelationFamille : public TObjetInterfacable,
                                 public TNonApplicable_IServiceRelationFamille {
 public:
  TS_CLASSE(TMethodesRelationFamille, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationFamille)
  explicit TMethodesRelationFamille(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> MettreAJourSousFamillesElements(
      const TypeGenreFamille& AGenreElements, std::span<const uint32_t> ANumerosElements,
      std::span<const uint32_t> ANouveauxNumerosSousFamilles,
      std::span<const uint32_t> ANumerosSousFamillesALaisser,
      const TypeOptionOperationTableau& AOption) override {
    const std::set<uint32_t> LALaisser(ANumerosSousFamillesALaisser.begin(),
                                       ANumerosSousFamillesALaisser.end());
    IPtr<IServiceRelationFamille> s = Service();
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatModificationTableauPartielle(0), TableDuGenre(AGenreElements),
        ANumerosElements, AOption,
        [&](uint32_t e) {
          for (uint32_t r : B->XiRelationFamille()->ListerRelationsDElement(e, AGenreElements))
            if (!LALaisser.contains(B->XiRelationFamille()->Article(r).NumeroSousFamille))
              s->Supprimer(r);
          for (uint32_t f : ANouveauxNumerosSousFamilles) {
            uint32_t LCree = 0;
            s->Creer(f, AGenreElements, e, LCree);
          }
        },
        false);
  }

  // The destination's own rows stay; a sub-family it is filed in already
  // fails that copy ("Cet article existe déjà"), listed as the source row.
  IPtr<IResultat> CopierArticles(const TypeGenreFamille& AGenreFamilleElement,
                                 uint32_t ANumeroElementSrc, uint32_t ANumeroElementDest,
                                 const TypeOptionOperationTableau& AOption) override {
    TXiRelationFamille* t = B->XiRelationFamille();
    const std::vector<uint32_t> LSource =
        t->ListerRelationsDElement(ANumeroElementSrc, AGenreFamilleElement);
    IPtr<IServiceRelationFamille> s = Service();
    return ExecuterSurTableauEnNiveaux(
        B, CreerResultatCreationTableauPartielle(0), t, LSource, AOption,
        [&](uint32_t r) {
          uint32_t LCree = 0;
          s->Creer(t->Article(r).NumeroSousFamille, AGenreFamilleElement, ANumeroElementDest,
                   LCree);
        },
        false);
  }

 private:
  IPtr<IServiceRelationFamille> Service() const {
    return ServiceRequis<IServiceRelationFamille>(B);
  }
  // The result names the elements' table; FAM_Aucun has none, its elements
  // then named as the rows' numbers are.
  TXiClientServeur_* TableDuGenre(TypeGenreFamille AGenre) const {
    if (TXiClientServeur_* t = B->GetTableDeGenreFamille(AGenre)) return t;
    return B->XiRelationFamille();
  }

  TBaseXiSco* B;
};

}  // namespace relation_famille

const TDeclarationService& DeclarationServiceRelationFamille() {
  using enum TypeOperationDeclaree;
  using namespace relation_famille;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationFamille",
      .Interface = IServiceRelationFamille::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Avant = &FamilleDeLaSousFamille},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"ModifierSurModele",
                 .Parametre = u"ARelationFamille",
                 .Table = &Relations,
                 .Enregistrement = true},
                {u"Creer", u"ANumeroSousFamille", &SousFamilles},
                {u"MettreAJourSousFamillesElements", u"ANouveauxNumerosSousFamilles.Elements",
                 &SousFamilles},
                {u"MettreAJourSousFamillesElements", u"ANumerosSousFamillesALaisser.Elements",
                 &SousFamilles}},
      .LiensGenre = {{u"Creer", u"ANumeroElement", u"AGenreFamilleElement",
                      &InfoType<TypeGenreFamille>},
                     {u"MettreAJourSousFamillesElements", u"ANumerosElements.Elements",
                      u"AGenreElements", &InfoType<TypeGenreFamille>},
                     {u"CopierArticles", u"ANumeroElementSrc", u"AGenreFamilleElement",
                      &InfoType<TypeGenreFamille>},
                     {u"CopierArticles", u"ANumeroElementDest", u"AGenreFamilleElement",
                      &InfoType<TypeGenreFamille>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationFamille>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationFamille);

}  // namespace tessaron
