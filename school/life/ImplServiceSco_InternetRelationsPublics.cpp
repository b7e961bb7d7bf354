// The recipients of agenda events and news items
// (IServiceInternetRelationEvenementPublic,
// IServiceInternetRelationActualitePublic): twin services over their own
// tables. A recipient is a member of the table of its kind of public, once
// per owner; a member 0 is refused. Only a group recipient moves to
// another group. Main thread only.
#include <cstdint>
#include <span>

#include "database/ServiceBaseXi.h"
#include "database/XiCS.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/TablesDesGenres.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementPublic.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "service/base/ResultatBase.h"
#include "service/base/ResultatBaseSco.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_internet_publics {

// Used to check the target of a move; recipients themselves are checked against the table of their
// kind.
constexpr auto& Groupes = TableSco<&TBaseXiSco::XiGroupe>;

// The member must be one of its kind's table; 0 designates no one, which
// the relation does not take.
void ControlerPublic(TAppelDeclare& a) {
  const auto LGenre = Parametre<TypeGenreInternetPublic>(a, u"AGenrePublic");
  const uint32_t LPublic = Parametre<uint32_t>(a, u"ANumeroPublic");
  // The kind chooses the table, so the same number can be valid for one kind and unknown for
  // another. A kind without a table is reported as a missing member.
  TXiClientServeur_* t = TableDuGenreInternetPublic(*a.Base->GenresAssoc(), LGenre);
  if (!t) throw EExceptionArticleInexistant();
  TCustomXi::VerifierArticleExiste(t, LPublic, true);
  // 0 has a check of its own, after the existence check, and an exception of its own.
  if (LPublic == 0) throw EExceptionReferencementInvalide({});
}

// One body for both relation tables. T must be the record type of a.Table, since the record is
// read and written through its address; it has to offer GenrePublic and NumeroPublic.
template <class T>
void ModifierGroupe(TAppelDeclare& a) {
  T r;
  a.Table->LireArticle(a.Numero, &r);
  // NumeroPublic is a group's number only when the kind is group. For another kind, writing a
  // group number there would designate an unrelated member of that kind's table, so the call is
  // refused before anything changes.
  if (r.GenrePublic != InternetPublic_Groupe) throw TExceptionMauvaisGenreDeRessource();
  const uint32_t LGroupe = Parametre<uint32_t>(a, u"ANumeroGroupe");
  // Nothing is written when the group is the same: from 8 to 8 the record is left alone, from 8 to
  // 11 NumeroPublic becomes 11.
  if (r.NumeroPublic == LGroupe) return;
  r.NumeroPublic = LGroupe;
  a.Table->Modifier(a.Numero, &r);
}

// The array addition of members of one kind, each as the single addition
// (plain form: an element that failed writes nothing, the others stay).
template <class I, auto KAjouter>
IPtr<IResultat> AjouterTableau(TBaseXiSco* B, TypeGenreInternetPublic AGenre,
                               std::span<const uint32_t> APublics, uint32_t AProprietaire,
                               TypeOptionOperationTableau AOption) {
  // Obtained once and used for the whole array. Going through the interface means that an element
  // gets the controls declared for the single addition, ControlerPublic included.
  IPtr<I> s = ServiceRequis<I>(B);
  return ExecuterSurTableau(CreerResultatCreationTableauPartielle(0),
                            TableDuGenreInternetPublic(*B->GenresAssoc(), AGenre), APublics,
                            AOption, [&](uint32_t n) {
                              // KAjouter is a pointer to the interface's single addition. LCree
                              // receives the number created and is local to the element; the
                              // caller gets the result built by ExecuterSurTableau instead.
                              uint32_t LCree = 0;
                              ((*s).*KAjouter)(AGenre, n, AProprietaire, LCree);
                            });
}

// Supplies the array addition for events; the single addition, the moves and the deletions are
// declared operations.
class TMethodesRelationEvenementPublic
    : public TObjetInterfacable,
      public TNonApplicable_IServiceInternetRelationEvenementPublic {
 public:
  TS_CLASSE(TMethodesRelationEvenementPublic, TObjetInterfacable)
  TS_INTERFACES(IServiceInternetRelationEvenementPublic)
  explicit TMethodesRelationEvenementPublic(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  IPtr<IResultat> AjouterTableauPublicsAEvenement(
      const TypeGenreInternetPublic& AGenrePublic, std::span<const uint32_t> ATableauPublics,
      uint32_t ANumeroInternetEvenement, const TypeOptionOperationTableau& AOption) override {
    return AjouterTableau<IServiceInternetRelationEvenementPublic,
                          &IServiceInternetRelationEvenementPublic::AjouterPublicAEvenement>(
        FBase, AGenrePublic, ATableauPublics, ANumeroInternetEvenement, AOption);
  }

 private:
  TBaseXiSco* FBase;
};

class TMethodesRelationActualitePublic
    : public TObjetInterfacable,
      public TNonApplicable_IServiceInternetRelationActualitePublic {
 public:
  TS_CLASSE(TMethodesRelationActualitePublic, TObjetInterfacable)
  TS_INTERFACES(IServiceInternetRelationActualitePublic)
  explicit TMethodesRelationActualitePublic(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  IPtr<IResultat> AjouterTableauPublicsAActualite(
      const TypeGenreInternetPublic& AGenrePublic, std::span<const uint32_t> ATableauPublics,
      uint32_t ANumeroInternetActualite, const TypeOptionOperationTableau& AOption) override {
    return AjouterTableau<IServiceInternetRelationActualitePublic,
                          &IServiceInternetRelationActualitePublic::AjouterPublicAActualite>(
        FBase, AGenrePublic, ATableauPublics, ANumeroInternetActualite, AOption);
  }

 private:
  TBaseXiSco* FBase;
};

// What tells the twins apart.
struct TJumeauPublics {
  const char16_t* Nom;
  TGUID Interface;
  // The relations' table, on which the operations work.
  TXiClientServeur_* (*Table)(TBaseXiSco*);
  // The owners' table, against which the number named by Proprietaire is checked.
  TXiClientServeur_* (*Proprietaires)(TBaseXiSco*);
  // The single addition; the declaration uses this name for the operation, the owner's link and
  // the kind's link.
  const char16_t* Ajouter;
  // Appears in the links only: its code comes from MethodesPropres, not from an operation.
  const char16_t* AjouterTableau;
  const char16_t* Proprietaire;  // the owner's number parameter
  // The ModifierGroupe instance for this twin's record type; a mismatch with Table would read
  // records into the wrong layout.
  THookDeclare ModifierGroupe;
  IPtr<IInterface> (*MethodesPropres)(TBaseXiSco*);
};

TDeclarationService DeclarationPublics(const TJumeauPublics& j) {
  using enum TypeOperationDeclaree;
  const TInfoType* (*KGenre)() = &InfoType<TypeGenreInternetPublic>;
  // ControlerPublic runs before the single addition, and ModifierGroupe replaces the plain write
  // in both its single and array forms. The array move is declared SansResultat with
  // JournaliserEchecs. The deletions turn ControlerParDefaut off; the moves keep it. In the array
  // addition's kind link, the numbers are those of the elements, hence ATableauPublics.Elements.
  TDeclarationService d{
      .Nom = j.Nom,
      .Interface = j.Interface,
      .Table = j.Table,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = j.Ajouter, .Genre = Creation, .Avant = &ControlerPublic},
                     {.Methode = u"ModifierGroupe",
                      .Genre = Modification,
                      .Remplacer = j.ModifierGroupe},
                     {.Methode = u"ModifierGroupeTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .SansResultat = true,
                      .JournaliserEchecs = true,
                      .Remplacer = j.ModifierGroupe},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{j.Ajouter, j.Proprietaire, j.Proprietaires, TypeControleLien::Existant},
                {j.AjouterTableau, j.Proprietaire, j.Proprietaires},
                {u"ModifierGroupe", u"ANumeroGroupe", &Groupes, TypeControleLien::Existant},
                {u"ModifierGroupeTableau", u"ANumeroGroupe", &Groupes, TypeControleLien::Existant}},
      .LiensGenre = {{j.Ajouter, u"ANumeroPublic", u"AGenrePublic", KGenre},
                     {j.AjouterTableau, u"ATableauPublics.Elements", u"AGenrePublic", KGenre}},
      .MethodesPropres = j.MethodesPropres,
  };
  return d;
}

}  // namespace service_internet_publics

const TDeclarationService& DeclarationServiceInternetRelationEvenementPublic() {
  using namespace service_internet_publics;
  // The description is a temporary, used up while the declaration is built; what is kept is copied
  // from it.
  static const TDeclarationService d = DeclarationPublics({
      .Nom = u"TServiceInternetRelationEvenementPublic",
      .Interface = IServiceInternetRelationEvenementPublic::IID,
      .Table = &TableSco<&TBaseXiSco::XiInternetRelationEvenementPublic>,
      .Proprietaires = &TableSco<&TBaseXiSco::XiInternetEvenement>,
      .Ajouter = u"AjouterPublicAEvenement",
      .AjouterTableau = u"AjouterTableauPublicsAEvenement",
      .Proprietaire = u"ANumeroInternetEvenement",
      .ModifierGroupe = &ModifierGroupe<TypeInternetRelationEvenementPublic>,
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesRelationEvenementPublic>(b);
      },
  });
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetRelationEvenementPublic);

const TDeclarationService& DeclarationServiceInternetRelationActualitePublic() {
  using namespace service_internet_publics;
  // The lambda is called on the spot: it lets the common declaration be completed before it
  // becomes const, and it runs once.
  static const TDeclarationService d = [] {
    TDeclarationService r = DeclarationPublics({
        .Nom = u"TServiceInternetRelationActualitePublic",
        .Interface = IServiceInternetRelationActualitePublic::IID,
        .Table = &TableSco<&TBaseXiSco::XiInternetRelationActualitePublic>,
        .Proprietaires = &TableSco<&TBaseXiSco::XiInternetInfosDiverses>,
        .Ajouter = u"AjouterPublicAActualite",
        .AjouterTableau = u"AjouterTableauPublicsAActualite",
        .Proprietaire = u"ANumeroInternetActualite",
        .ModifierGroupe = &ModifierGroupe<TypeInternetRelationActualitePublic>,
        .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
          return Nouveau<TMethodesRelationActualitePublic>(b);
        },
    });
    // Specific to news items, so it is added here and not in DeclarationPublics, where the events'
    // twin would get it too.
    r.Operations.push_back({.Methode = u"ModifierActualiteLu",
                            .Genre = TypeOperationDeclaree::Modification,
                            .ControlerParDefaut = false});
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetRelationActualitePublic);

}  // namespace tessaron
