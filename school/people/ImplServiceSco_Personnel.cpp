// The staff's service of a base (IServicePersonnel, with the photo reads of
// IServicePhotoPersonnel). A created member always has his web and
// workspace logins, made as the teachers' are; a login number the caller
// names is taken only when no other record holds it, with the kind and
// population of its field. A whole-record change keeps what the server
// owns: the logins, contact details, rights profile, users-base link,
// Live@edu account and photo. A function of the direction grants the
// sanction right; one outside direction, school life, administration and
// "other" takes the parents' information away. A member's web password is
// his own or an administrator's to change. What is not carried out yet
// (logins and contacts after creation, photos, council presidents, the
// deletion) raises EOperationNonApplicable; a creation that would take
// back a historical homonym's assessments "Service non recensé". Rights
// are checked at dispatch. Main thread only.
#include <cstdint>
#include <map>
#include <set>
#include <span>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/people/HooksProfesseur.h"
#include "school/structure/EtapesSuppression.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_personnel {

using service_professeur::AuthentifiantDuGenre;
using service_professeur::CreerAuthentifiantInitial;
using service_professeur::Valeur;

// The authorisations of a file stream read, as the teachers' photos.
constexpr uint32_t KAutorisationsFluxFichier = 12;

TXiClientServeur_* Personnels(TBaseXiSco* b) {
  return b->XiPersonnel();
}
TypePersonnel& PersonnelDeLAppel(TAppelDeclare& a) {
  return *static_cast<TypePersonnel*>(a.Enregistrement);
}
TypePersonnel PersonnelLu(const TAppelDeclare& a) {
  return a.Base->XiPersonnel()->Article(a.Numero);
}
IPtr<IServicePersonnel> ServicePersonnel(TBaseXiSco* B) {
  return ServiceRequis<IServicePersonnel>(B);
}

// --- The logins of a new member.

// The login fields, with the kind each holds.
struct TChampAuthentifiant {
  uint32_t TypePersonnel::*Champ;
  TypeGenreAuthentifiant Genre;
};
constexpr TChampAuthentifiant KChampsInitiaux[] = {
    {&TypePersonnel::NumeroAuthentifiant, GAut_Nebrix},
    {&TypePersonnel::NumeroAuthentifiantENT, GAut_ENT},
    {&TypePersonnel::NumeroAuthentifiantCAS, GAut_CAS},
};

// A login the caller names is taken when no record holds it, forced to the
// kind and population of its field; another's is "Modification
// impossible". One that designates nothing gets the initial login of its
// kind (none for single sign-on).
void DonnerAuthentifiants(TBaseXiSco* B, TypePersonnel& r) {
  TXiAuthentifiant* t = B->XiAuthentifiant();
  std::set<uint32_t> LVus;
  for (const TChampAuthentifiant& c : KChampsInitiaux) {
    uint32_t& n = r.*c.Champ;
    if (n != 0 && t->ArticleExiste(n)) {
      if (t->NbReferencements(n) != 0 || !LVus.insert(n).second)
        service_professeur::LeverModificationImpossible();
      TypeAuthentifiant a = AuthentifiantDuGenre(t->Article(n), c.Genre);
      ServiceRequis<IServiceAuthentifiant>(B)->Modifier(n, a, false);
      continue;
    }
    n = CreerAuthentifiantInitial(B, r.Nom, r.Prenom, c.Genre);
  }
}

// The assessments of a historical homonym would be taken back: not carried
// out yet, so the creation is refused before it changes anything.
void RefuserHomonymeHistorique(TBaseXiSco* B, const TypePersonnel& r) {
  if (B->XiPersonnelHistorique()->ChercherPersonnelHistorique(r.Nom, r.Prenom) != 0)
    RefuserServiceNonRecense(u"IServicePersonnelHistorique");
}

// In one level: the logins, the record, every class but the default one.
uint32_t CreerPersonnel(TBaseXiSco* B, TypePersonnel r) {
  TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
  RefuserHomonymeHistorique(B, r);
  DonnerAuthentifiants(B, r);
  r.NumeroFichierExternePhoto = 0;
  r.NumeroVoviVev = 0;
  const uint32_t LCree = B->XiPersonnel()->CreerArticle(r);
  const uint32_t LDefaut = B->XiClasse()->NumeroClasseVide();
  std::vector<uint32_t> LClasses;
  for (uint32_t k : B->XiClasse()->GetNumerosArticles())
    if (k != LDefaut) LClasses.push_back(k);
  if (!LClasses.empty()) {
    IPtr<IServiceRelationPersonnelRessource> s =
        ServiceRecense<IServiceRelationPersonnelRessource>(B);
    if (!s) RefuserServiceNonRecense(u"IServiceRelationPersonnelRessource");
    for (uint32_t k : LClasses) {
      uint32_t LRelation = 0;
      s->Creer(LCree, TypeGenreRessource::Classe, k, LRelation);
    }
  }
  LPortee.Valider();
  return LCree;
}

TypePersonnel Nouveau(TBaseXiSco* B, const UString& ANom, const UString& APrenom) {
  TypePersonnel r;
  B->XiPersonnel()->ValeursParDefaut(r);
  r.Nom = ANom;
  r.Prenom = APrenom;
  return r;
}

// --- Changes.

// The caller's record, with what the server owns kept.
void ModifierSurModele(TAppelDeclare& a) {
  TypePersonnel& LModele = Valeur<TypePersonnel>(a, u"APersonnel");
  const TypePersonnel s = PersonnelLu(a);
  TypePersonnel r = LModele;
  r.Ident = s.Ident;
  r.OrigineCreation = s.OrigineCreation;
  r.NumeroAuthentifiant = s.NumeroAuthentifiant;
  r.NumeroAuthentifiantENT = s.NumeroAuthentifiantENT;
  r.NumeroAuthentifiantCAS = s.NumeroAuthentifiantCAS;
  r.NumeroAuthentifiantImportENT = s.NumeroAuthentifiantImportENT;
  r.NumeroCoordonnees = s.NumeroCoordonnees;
  r.NumeroAutorisation = s.NumeroAutorisation;
  r.NumeroVoviVev = s.NumeroVoviVev;
  r.NumeroCopieUtilisateur = s.NumeroCopieUtilisateur;
  r.EtatLienUtilisateur = s.EtatLienUtilisateur;
  r.NumeroFichierExternePhoto = s.NumeroFichierExternePhoto;
  a.Base->XiPersonnel()->Modifier(a.Numero, r);
  LModele = PersonnelLu(a);
}

// The function's genre decides the sanction right and the parents'
// information.
void ApresModifierFonction(TAppelDeclare& a) {
  const TypePersonnel p = PersonnelLu(a);
  const TypeGenreFonctionPersonnel g =
      p.NumeroFonction != 0 ? a.Base->XiFonctionPersonnel()->GetGenreFonction(p.NumeroFonction)
                            : FP_Aucune;
  IPtr<IServicePersonnel> s = ServicePersonnel(a.Base);
  if (g == FP_Direction) s->ModifierAutoriseSanction(a.Numero, true);
  if (g != FP_Direction && g != FP_VieScolaire && g != FP_Administratif && g != FP_Autre)
    s->ModifierDestinataireInfosParent(a.Numero, false);
}

void ModifierLienUtilisateur(TAppelDeclare& a) {
  TypePersonnel p = PersonnelLu(a);
  p.NumeroCopieUtilisateur = Valeur<uint32_t>(a, u"ANumeroUtilisateur");
  p.EtatLienUtilisateur = p.NumeroCopieUtilisateur != 0 ? ELU_Etabli : ELU_Aucun;
  a.Base->XiPersonnel()->Modifier(a.Numero, p);
}

// --- The methods of no declared operation.

class TMethodesPersonnel : public TObjetInterfacable, public TNonApplicable_IServicePersonnel {
 public:
  TS_CLASSE(TMethodesPersonnel, TObjetInterfacable)
  TS_INTERFACES(IServicePersonnel)
  explicit TMethodesPersonnel(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  IPtr<IResultat> Creer(const UString& ANom, const UString& APrenom,
                        uint32_t& ANumeroCree) override {
    ANumeroCree = CreerPersonnel(B, Nouveau(B, ANom, APrenom));
    return nullptr;
  }
  IPtr<IResultat> CreerPresident(const UString& ANom, const UString& APrenom,
                                 uint32_t& ANumeroCree) override {
    TypePersonnel r = Nouveau(B, ANom, APrenom);
    r.PresidentConseil = true;
    ANumeroCree = CreerPersonnel(B, r);
    return nullptr;
  }
  IPtr<IResultat> CreerEntierement(const TypeOrigineCreationPersonnel& AOrigineCreation,
                                   const UString& ANom, const UString& APrenom,
                                   uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
                                   uint32_t ANumeroAuthentifiant, uint32_t ANumeroAuthentifiantCAS,
                                   uint32_t ANumeroCoordonnees, uint32_t ANumeroAutorisation,
                                   bool AAutoriseSanction, bool APresidentConseil,
                                   bool ADestinataireInfosGenerales, bool ADestinataireInfosParent,
                                   uint32_t& ANumeroCree) override {
    TypePersonnel r = Nouveau(B, ANom, APrenom);
    r.OrigineCreation = AOrigineCreation;
    r.NumeroCivilite = ANumeroCivilite;
    r.NumeroFonction = ANumeroFonction;
    r.NumeroAuthentifiant = ANumeroAuthentifiant;
    r.NumeroAuthentifiantCAS = ANumeroAuthentifiantCAS;
    r.NumeroCoordonnees = ANumeroCoordonnees;
    r.NumeroAutorisation = ANumeroAutorisation;
    r.AutoriseSanction = AAutoriseSanction;
    r.PresidentConseil = APresidentConseil;
    r.DestinataireInfosGenerales = ADestinataireInfosGenerales;
    r.DestinataireInfosParent = ADestinataireInfosParent;
    // Contact details another person holds are not taken.
    if (r.NumeroCoordonnees != 0 &&
        (!B->XiCoordonnees()->ArticleExiste(r.NumeroCoordonnees) ||
         B->XiCoordonnees()->NbReferencements(r.NumeroCoordonnees) != 0))
      r.NumeroCoordonnees = 0;
    ANumeroCree = CreerPersonnel(B, r);
    return nullptr;
  }
  // Written by hand: any logged user may call it, for himself.
  void ModifierMotDePasseInternet(uint32_t ANumeroPersonnel,
                                  const TypeMotDePasseChiffre& AMotDePasseInternet,
                                  bool AMasquerLeMot) override {
    TCustomXi::VerifierArticleExiste(B->XiPersonnel(), ANumeroPersonnel, false);
    service_professeur::RefuserAutreIndividu(B, GIA_Personnel, ANumeroPersonnel);
    service_professeur::ModifierMotDePasseDuLogin(
        B, B->XiPersonnel()->Article(ANumeroPersonnel).NumeroAuthentifiant, AMotDePasseInternet,
        AMasquerLeMot);
  }

 private:
  TBaseXiSco* B;
};

// --- The numbers each parameter designates.

using TTable = TXiClientServeur_* (*)(TBaseXiSco*);

template <auto AAcces>
TXiClientServeur_* TableDe(TBaseXiSco* b) {
  return (b->*AAcces)();
}

struct TLiaison {
  TTable Table;
  bool Enregistrement = false;
};

// By parameter name, in every method that has it; the elements of the
// arrays of numbers under "<name>.Elements".
const std::map<UString, TLiaison>& Liaisons() {
  static const std::map<UString, TLiaison> r = {
      {u"ANumeroPersonnel", {&Personnels}},
      {u"ANumeroPresident", {&Personnels}},
      {u"ANumeroCree", {&Personnels}},
      {u"ATableauPersonnel", {&Personnels}},
      {u"ATableauPersonnels", {&Personnels}},
      {u"ANumerosPersonnels", {&Personnels}},
      {u"APersonnel", {&Personnels, true}},
      {u"ANumeroCivilite", {&TableDe<&TBaseXiSco::XiCivilite>}},
      {u"ANumeroFonction", {&TableDe<&TBaseXiSco::XiFonctionPersonnel>}},
      {u"ANumeroAuthentifiant", {&TableDe<&TBaseXiSco::XiAuthentifiant>}},
      {u"ANumeroAuthentifiantCAS", {&TableDe<&TBaseXiSco::XiAuthentifiant>}},
      {u"ANumeroCoordonnees", {&TableDe<&TBaseXiSco::XiCoordonnees>}},
      {u"ANumeroAutorisation", {&TableDe<&TBaseXiSco::XiAutorisationPersonnel>}},
      {u"ANumeroPays", {&TableDe<&TBaseXiSco::XiPays>}},
      {u"ANumeroUtilisateur", {&TableDe<&TBaseXiSco::XiCopieUtilisateur>}},
      {u"ANumeroConseil", {&TableDe<&TBaseXiSco::XiConseilDeClasse>}},
      {u"ACoordonnees", {&TableDe<&TBaseXiSco::XiCoordonnees>, true}},
      {u"AAuthentifiant", {&TableDe<&TBaseXiSco::XiAuthentifiant>, true}},
      {u"AAuthentifiantCAS", {&TableDe<&TBaseXiSco::XiAuthentifiant>, true}},
      {u"AAuthentifiantImportENT", {&TableDe<&TBaseXiSco::XiAuthentifiant>, true}},
  };
  return r;
}

void LierParametres(TDeclarationService& d, const TInterfaceInvocable& AInterface,
                    const std::map<UString, TypeControleLien>& AControles) {
  for (const TInfoMethodeType& m : AInterface.Methodes()) {
    for (const TInfoParametreMethode& p : m.Parametres) {
      const auto l = Liaisons().find(p.Nom);
      if (l == Liaisons().end()) continue;
      const bool LTableau = p.Nom.starts_with(u"ATableau") || p.Nom.starts_with(u"ANumeros");
      const auto c = AControles.find(m.Nom + u"." + p.Nom);
      d.Liens.push_back({.Methode = m.Nom,
                         .Parametre = LTableau ? p.Nom + u".Elements" : p.Nom,
                         .Table = l->second.Table,
                         .Controle = c == AControles.end() ? TypeControleLien::Aucun : c->second,
                         .Enregistrement = l->second.Enregistrement});
    }
  }
}

}  // namespace service_personnel

const TDeclarationService& DeclarationServicePersonnel() {
  using enum TypeOperationDeclaree;
  using namespace service_personnel;
  // The setters of one field, with their array variant.
  struct TSetter {
    const char16_t* Methode;
    const char16_t* Champ;
    const char16_t* Tableau = nullptr;
    THookDeclare Apres = nullptr;
  };
  static const TSetter KSetters[] = {
      {u"ModifierCivilite", u"NumeroCivilite", u"ModifierCiviliteTableau"},
      {u"ModifierNom", u"Nom"},
      {u"ModifierPrenom", u"Prenom"},
      {u"ModifierFonction", u"NumeroFonction", u"ModifierFonctionTableau", &ApresModifierFonction},
      {u"ModifierAutorisation", u"NumeroAutorisation", u"ModifierAutorisationTableau"},
      {u"ModifierAutoriseSanction", u"AutoriseSanction", u"ModifierAutoriseSanctionTableau"},
      {u"ModifierPresidentConseil", u"PresidentConseil"},
      {u"ModifierDestinataireInfosGenerales", u"DestinataireInfosGenerales",
       u"ModifierDestinataireInfosGeneralesTableau"},
      {u"ModifierDestinataireInfosParent", u"DestinataireInfosParent",
       u"ModifierDestinataireInfosParentTableau"},
  };
  static const TDeclarationService d = [] {
    TDeclarationService r{
        .Nom = u"TServicePersonnel",
        .Interface = IServicePersonnel::IID,
        .Table = &Personnels,
        .Operations = {{.Methode = u"ModifierSurModele",
                        .Genre = Modification,
                        .Remplacer = &service_personnel::ModifierSurModele},
                       {.Methode = u"ModifierLienUtilisateur",
                        .Genre = Modification,
                        .Remplacer = &service_personnel::ModifierLienUtilisateur}},
        .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
          return ::tessaron::Nouveau<TMethodesPersonnel>(b);
        },
    };
    for (const TSetter& s : KSetters) {
      r.Operations.push_back(
          {.Methode = s.Methode, .Genre = Modification, .Champ = s.Champ, .Apres = s.Apres});
      if (s.Tableau)
        r.Operations.push_back({.Methode = s.Tableau,
                                .Genre = Modification,
                                .Champ = s.Champ,
                                .Tableau = true,
                                .Apres = s.Apres});
    }
    // A hook that replaces the operation checks its member modifiable.
    for (TOperationDeclaree& o : r.Operations)
      if (o.Remplacer)
        o.Remplacer = [h = o.Remplacer](TAppelDeclare& a) {
          TServiceBase::ControlerArticleModifiable(a.Base->XiPersonnel(), a.Numero);
          h(a);
        };
    using enum TypeControleLien;
    LierParametres(r, InterfaceInvocableDe(static_cast<IServicePersonnel*>(nullptr)),
                   {{u"ModifierCivilite.ANumeroCivilite", ZeroOuExistant},
                    {u"ModifierCiviliteTableau.ANumeroCivilite", ZeroOuExistant},
                    {u"ModifierFonction.ANumeroFonction", ZeroOuExistant},
                    {u"ModifierFonctionTableau.ANumeroFonction", ZeroOuExistant},
                    {u"ModifierAutorisation.ANumeroAutorisation", ZeroOuExistant},
                    {u"ModifierAutorisationTableau.ANumeroAutorisation", ZeroOuExistant},
                    {u"ModifierLienUtilisateur.ANumeroUtilisateur", ZeroOuExistant}});
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePersonnel);

const TDeclarationService& DeclarationServicePhotoPersonnel() {
  using namespace service_personnel;
  static const TDeclarationService d = [] {
    TDeclarationService r{
        .Nom = u"TServicePhotoPersonnel",
        .Interface = IServicePhotoPersonnel::IID,
        .Table = &Personnels,
        .AutorisationsSpeciales = {{u"LirePhoto", KAutorisationsFluxFichier},
                                   {u"LirePhotos", KAutorisationsFluxFichier}},
    };
    LierParametres(r, InterfaceInvocableDe(static_cast<IServicePhotoPersonnel*>(nullptr)), {});
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServicePhotoPersonnel);

}  // namespace tessaron
