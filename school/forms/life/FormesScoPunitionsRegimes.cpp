// Stored forms of origins, punishments and their schedules, and the
// web-publication settings tree with its default nodes.
#include "school/forms/life/FormesScoPunitionsRegimes.h"

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"
#include "invocation/ProxyServiceInvocable.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoPunitionsRegimesOutils.h"
#include "school/interfaces/life/ServiceSco_PublicationSurInternet.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_RegimeEleve.h"
#include "school/interfaces/life/ServiceSco_RegimeSortie.h"
#include "school/model/core/Type_GenreEspace.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/textes/HttpChaine.h"

namespace tessaron {

// Filled with a field's name and the raw number found in storage, so the error says which value
// was refused. Both enum conversions below use it when the stored number has no matching constant.
TS_RESOURCESTRING(RS_ValeurHorsBornesPunitionsRegimes, u"%s : valeur hors limites %d");

namespace {

template <class I>
IPtr<I> ServiceDeListePR(TListeProxiesServicesInvocables* AListe) {
  // The list is asked whether it knows the interface before the service is requested. A null list
  // or an unlisted interface gives null, so callers of the list overloads below have to test the
  // result.
  if (!AListe || !AListe->ProxyRecense(I::IID)) return nullptr;
  return AListe->GetService<I>();
}

// Stores the address of ACible, not a copy, so the class object must outlive the description. The
// callers pass the result of ClasseStatique(). AObligatoire separates links a record cannot do
// without from optional ones.
TReferenceStockee ReferencePR(const char16_t* AIdent, const char16_t* ANumero,
                              const TClasse& ACible, bool AObligatoire) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

}  // namespace

// Two ways to reach the same service: this overload looks it up from a base, the next one from a
// list of proxies. The three other services below follow the same pair.
IPtr<IServicePublicationSurInternet> GetServicePublicationSurInternet(const TBaseXi* ABase) {
  return ServiceRecense<IServicePublicationSurInternet>(ABase);
}
IPtr<IServicePublicationSurInternet> GetServicePublicationSurInternet(
    TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListePR<IServicePublicationSurInternet>(AListe);
}
IPtr<IServicePunition> GetServicePunition(const TBaseXi* ABase) {
  return ServiceRecense<IServicePunition>(ABase);
}
IPtr<IServicePunition> GetServicePunition(TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListePR<IServicePunition>(AListe);
}
IPtr<IServiceRegimeEleve> GetServiceRegimeEleve(const TBaseXi* ABase) {
  return ServiceRecense<IServiceRegimeEleve>(ABase);
}
IPtr<IServiceRegimeEleve> GetServiceRegimeEleve(TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListePR<IServiceRegimeEleve>(AListe);
}
IPtr<IServiceRegimeSortie> GetServiceRegimeSortie(const TBaseXi* ABase) {
  return ServiceRecense<IServiceRegimeSortie>(ABase);
}
IPtr<IServiceRegimeSortie> GetServiceRegimeSortie(TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListePR<IServiceRegimeSortie>(AListe);
}

// The order is fixed: the common space first when asked for, then the six ordinary spaces, then
// the four mobile ones. With both flags false the six ordinary spaces remain, which is what
// PublierOngletsParents walks through.
std::vector<TypeGenreEspace> ListeEspacesWeb(bool AAvecMobiles, bool AAvecCommun) {
  std::vector<TypeGenreEspace> r;
  if (AAvecCommun) r.push_back(Espace_Commun);
  for (TypeGenreEspace e : {Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise,
                            Espace_Academie, Espace_Etablissement})
    r.push_back(e);
  if (AAvecMobiles)
    for (TypeGenreEspace e : {Mobile_Eleve, Mobile_Parent, Mobile_Professeur, Mobile_Commun})
      r.push_back(e);
  return r;
}

// --- Plain tables.

void TNetProvenance::DeclarerReferences(std::vector<TReferenceStockee>&) {}

// --- PROGRAMMATIONPUNITION.

void TNetProgrammationPunition::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // The punishment is the one mandatory link: a schedule has no meaning without it. The place, the
  // two kinds of supervisor and the postponement may be absent.
  r.push_back(
      ReferencePR(u"IdentPunition", u"NumeroPunition", TXiPunition::ClasseStatique(), true));
  r.push_back(ReferencePR(u"IdentLieuDossier", u"NumeroLieuDossier",
                          TXiLieuDossier::ClasseStatique(), false));
  r.push_back(ReferencePR(u"IdentPersonnelSurveillant", u"NumeroPersonnelSurveillant",
                          TXiPersonnel::ClasseStatique(), false));
  r.push_back(ReferencePR(u"IdentProfesseurSurveillant", u"NumeroProfesseurSurveillant",
                          TXiProfesseur::ClasseStatique(), false));
  r.push_back(ReferencePR(u"IdentReportPunition", u"NumeroReportPunition",
                          TXiReportPunition::ClasseStatique(), false));
}

void TNetProgrammationPunition::ApresConversionDepuisNet(const TypeNetProgrammationPunition& s,
                                                         TypeProgrammationPunition& m,
                                                         IPtr<IErreur>& AErreur, int32_t) {
  // The range is checked before the cast, so no value outside Type3Etats gets into the model. A
  // number equal to the count is already refused; m.Etat then keeps what it had and the problem is
  // reported through AErreur.
  if (s.Etat < NombreValeursEnum<Type3Etats>())
    m.Etat = static_cast<Type3Etats>(s.Etat);
  else
    ErreurConversionLecture(
        AErreur, Format(RS_ValeurHorsBornesPunitionsRegimes, {UString(u"Etat"), int64_t{s.Etat}}));
}

// --- PUBLICATIONSURINTERNET.

void TNetPublicationSurInternet::ApresConversionDepuisNet(const TypeNetPublicationSurInternet& s,
                                                          TypePublicationSurInternet& m,
                                                          IPtr<IErreur>& AErreur, int32_t) {
  // The name list of the enum serves as the validity test, because its numbering may have gaps: an
  // index inside the list whose name is empty is refused like one past the end. The size test
  // comes first, as it protects the indexing.
  const auto& LNoms = InfoType<TypeHttpVariable>()->NomsEnumeration;
  if (s.TypeVariable < LNoms.size() && !LNoms[s.TypeVariable].empty())
    m.TypeVariable = static_cast<TypeHttpVariable>(s.TypeVariable);
  else
    ErreurConversionLecture(AErreur, Format(RS_ValeurHorsBornesPunitionsRegimes,
                                            {UString(u"TypeVariable"), int64_t{s.TypeVariable}}));
}

namespace {

using TArbrePR = std::vector<TNoeudPublicationDefaut>;

// Appends a node and returns its position, which callers pass as APere for the children; -1 marks
// a top-level node. Positions are used because references would not survive the vector's growth.
// "Divers" gets 0, then "EnvoiEmail" gets 1 with Pere 0. A parent therefore always precedes its
// children, and CreerArticlesInitiaux relies on that to build the tree in one forward pass.
int32_t AjouterPR(TArbrePR& a, int32_t APere, const UString& ANom,
                  TypeHttpVariable AType = TypeHttpCategorie, const UString& AValeur = {},
                  bool APublie = true, uint32_t AIndice = 0, uint32_t ARang = 0) {
  TNoeudPublicationDefaut n;
  n.Pere = APere;
  n.Nom = ANom;
  n.Indice = AIndice;
  n.Type = AType;
  n.Valeur = AValeur;
  n.Rang = ARang;
  n.Publie = APublie;
  a.push_back(std::move(n));
  return static_cast<int32_t>(a.size() - 1);
}

// Adds one boolean node per name, with Indice and Rang left at 0. Names under one parent must
// differ, since parent, name and Indice together identify a node later on.
void BooleensPR(TArbrePR& a, int32_t APere, std::initializer_list<const char16_t*> ANoms,
                bool AValeur, bool APublie) {
  for (const char16_t* n : ANoms)
    AjouterPR(a, APere, n, TypeHttpBoolean, THttpChaine::BooleanToString(AValeur), APublie);
}

// Tabs written "Indice:Rang", "*" for an unpublished one, children between
// parentheses, items separated by ",".
void AjouterOngletsPR(TArbrePR& a, int32_t APere, const char* ATexte) {
  // Stack of open parents, with the current one on top. In "61:1 (28:0, 71:1)" tab 61 goes under
  // APere, "(" pushes it, 28 and 71 become its children, and ")" brings APere back. An opening
  // parenthesis must follow a tab and the parentheses must balance, since neither is checked here.
  std::vector<int32_t> LPeres{APere};
  int32_t LDernier = -1;
  const char* p = ATexte;
  while (*p) {
    if (*p == ' ' || *p == ',') {
      ++p;
    } else if (*p == '(') {
      LPeres.push_back(LDernier);
      ++p;
    } else if (*p == ')') {
      LPeres.pop_back();
      ++p;
    } else {
      char* f = nullptr;
      // The first number stops at the colon, which f + 1 steps over without checking it; the
      // second stops where a star may stand. "90:10*" gives Indice 90, Rang 10, unpublished, and p
      // then moves past the star.
      const auto LIndice = static_cast<uint32_t>(std::strtoul(p, &f, 10));
      const auto LRang = static_cast<uint32_t>(std::strtoul(f + 1, &f, 10));
      const bool LPublie = *f != '*';
      p = LPublie ? f : f + 1;
      LDernier =
          AjouterPR(a, LPeres.back(), u"Onglet", TypeHttpCategorie, {}, LPublie, LIndice, LRang);
    }
  }
}

// One row of the default spaces. A row with Theme 0 has no tab text, and ConstruireArbrePR leaves
// it before reading Onglets, so a null pointer is fine there but not with any other Theme.
struct TEspaceDefautPR {
  TypeGenreEspace Espace;
  bool Publie;
  uint32_t Theme;  // 0: an empty space
  bool RecuperationMPD, EmailEtablissement;
  const char* Onglets;
};

// Lays out three sorts of top-level nodes: general settings under "Divers", settings per tab under
// "Onglets", and one "Espace" node per row of the table. Changing a name, an Indice or a parent
// here changes the node's key: at the next run the stored article no longer matches, a new one is
// created and the old one becomes a candidate for deletion.
TArbrePR ConstruireArbrePR() {
  TArbrePR a;
  const int32_t LDivers = AjouterPR(a, -1, u"Divers");
  const int32_t LEnvoi = AjouterPR(a, LDivers, u"EnvoiEmail");
  AjouterPR(a, LEnvoi, u"Webmaster", TypeHttpString);
  AjouterPR(a, LEnvoi, u"Secretariat", TypeHttpString);
  AjouterPR(a, LDivers, u"AdresseServeur", TypeHttpString);
  AjouterPR(a, LDivers, u"PortTCP", TypeHttpString);

  const int32_t LOnglets = AjouterPR(a, -1, u"Onglets");
  // These nodes hold settings attached to a tab number, not the tabs shown in a space. Number 7,
  // for example, appears here once and again under several spaces, where it carries its own rank
  // and published flag.
  auto Onglet = [&](uint32_t AIndice) {
    return AjouterPR(a, LOnglets, u"Onglet", TypeHttpCategorie, {}, true, AIndice);
  };
  int32_t o = Onglet(7);
  BooleensPR(a, o,
             {u"PublierAgenda", u"PublierActualites", u"PublierNotes", u"PublierVieScolaires",
              u"PublierMenuCantine"},
             true, true);
  BooleensPR(a, o, {u"PublierMoyenneClasse"}, true, false);
  o = Onglet(15);
  AjouterPR(a, o, u"LibelleBouton", TypeHttpString, u"Information");
  o = Onglet(10);
  // Two nodes share a name and a parent and are told apart by Indice, 0 and 1, so they can have
  // opposite defaults. The loops over {0u, 1u} below do the same.
  AjouterPR(a, o, u"AvecRepas", TypeHttpBoolean, u"true", false, 0);
  AjouterPR(a, o, u"AvecRepas", TypeHttpBoolean, u"false", false, 1);
  // The value stays empty and the JoursOuvres flag is set instead: the working days depend on the
  // base, while this tree is built once for the whole process. CreerArticlesInitiaux puts the real
  // days in when it meets the flag.
  for (uint32_t i : {0u, 1u})
    a[static_cast<size_t>(AjouterPR(a, o, u"JoursActif", TypeHttpEnsemble, {}, false, i))]
        .JoursOuvres = true;
  o = Onglet(19);
  BooleensPR(a, o,
             {u"PublierAbsences", u"PublierRetards", u"PublierRepasNonPris", u"PublierExclusions",
              u"PublierAbsencesInternat", u"PublierInfirmerie", u"PublierPunitions",
              u"PublierSanctions", u"PublierObservations", u"PublierHeuresManquees"},
             true, false);
  BooleensPR(a, o, {u"AutoriserSaisieParentAbsence", u"AutoriserSaisieParentRetard"}, false, false);
  o = Onglet(18);
  for (uint32_t i : {0u, 1u})
    AjouterPR(a, o, u"PublierAffichage", TypeHttpBoolean, u"true", true, i);
  for (uint32_t i : {0u, 1u})
    AjouterPR(a, o, u"AfficherNonRemplace", TypeHttpBoolean, u"true", false, i);
  o = Onglet(16);
  BooleensPR(a, o, {u"LimiterConsultation"}, false, false);
  AjouterPR(a, o, u"DureeConsultation", TypeHttpInteger, THttpChaine::IntegerToString(1), false);
  BooleensPR(a, o, {u"PublierCahierDeTextes"}, true, false);
  BooleensPR(a, o, {u"PublierICAL", u"PublierMemo"}, false, false);
  BooleensPR(a, o, {u"PublierCoursAnnule"}, true, false);
  o = Onglet(9);
  BooleensPR(a, o, {u"PublierICAL"}, false, true);
  o = Onglet(38);
  // The two Graphe nodes carry Indice 0 and 3, not consecutive numbers; the Indice is part of the
  // key, so renumbering them would orphan the stored articles.
  for (uint32_t i : {0u, 3u}) AjouterPR(a, o, u"Graphe", TypeHttpBoolean, u"true", false, i);
  BooleensPR(a, o, {u"PublierMoyGeneraleEleve", u"PublierMoyGeneraleClasse"}, false, false);
  o = Onglet(34);
  BooleensPR(a, o, {u"PublierLPC"}, false, false);
  o = Onglet(42);
  BooleensPR(a, o, {u"AvecEditionAnnexePedagogique", u"AvecSuiviStage"}, true, false);
  o = Onglet(49);
  BooleensPR(a, o, {u"AutoriserSaisieCoordonnees", u"AutoriserSaisieAutorisations"}, true, false);

  static const TEspaceDefautPR KEspaces[] = {
      {Espace_Commun, true, 0, false, false, nullptr},
      {Espace_Professeur, true, 9, false, false,
       "7:0, 61:1 (28:0, 71:1, 75:2, 62:3, 17:4), 3:2 (23:0, 12:1, 30:2), 84:3 (85:0, 86:1, 96:2), "
       "55:4 (56:0, 65:1, 67:2, 45:3, 70:4, 51:5, 50:6), 4:5 (25:0, 27:1, 13:2), 57:6 (34:0, "
       "53:1), "
       "39:7 (83:0, 44:1, 64:2, 41:3), 43:8 (29:0, 20:1), 52:9 (42:0), 90:10* (91:0*, 92:1*, "
       "94:2*), "
       "2:11 (8:1, 9:2, 10:3, 11:4), 79:12, 59:13 (16:0, 60:1, 81:2, 97:3, 93:4), 82:14 (77:0), "
       "6:15 (21:0, 49:1)"},
      {Espace_Parent, true, 5, true, true,
       "32:0*, 7:1, 61:2 (88:0, 89:1, 95:2), 39:3 (12:0, 13:1, 45:2, 34:3, 38:4, 41:5, 44:6, "
       "83:7), "
       "5:4 (19:0, 16:1, 18:2*, 20:3*), 2:5 (8:0, 9:1, 10:2, 11:3), 58:6* (37:0*, 66:1*), "
       "40:6* (14:0*, 15:1*), 52:7* (42:0*), 90:8 (91:0, 92:1, 94:2), 6:9 (21:0, 49:1, 22:2, "
       "46:3*, 36:4*)"},
      {Espace_Eleve, true, 21, true, true,
       "32:0*, 7:1, 61:2 (88:0, 89:1, 95:2), 39:3 (12:0, 13:1, 45:2, 38:3, 34:4, 41:5, 44:6, "
       "83:7), "
       "5:4 (19:0, 16:1), 2:5 (8:0, 9:1, 10:2, 11:3), 52:6* (42:0*), 6:7 (21:0, 35:1*)"},
      {Espace_Entreprise, false, 8, false, true,
       "32:0*, 52:1 (42:0), 39:2 (12:0, 13:1), 5:3 (19:0, 16:1, 17:2), 2:4 (8:0, 9:0, 11:1), "
       "6:5 (21:0, 49:1, 69:2)"},
      {Espace_Academie, false, 4, false, true,
       "32:0*, 2:1 (8:0, 9:1), 5:2 (16:0, 17:1), 6:3 (21:0)"},
      {Espace_Etablissement, true, 10, false, false,
       "7:0, 61:1 (62:0), 5:2 (29:0, 78:1, 73:2, 74:3, 68:4, 72:5), 59:3 (60:0, 81:1, 93:2), "
       "55:4 (56:0, 65:1, 67:2, 45:3), 2:5 (8:0, 9:1, 10:2, 11:3), 82:6 (77:0), 6:7 (21:0, 49:1)"},
      {Mobile_Eleve, false, 0, false, false, nullptr},
      {Mobile_Parent, false, 0, false, false, nullptr},
      {Mobile_Professeur, false, 0, false, false, nullptr},
  };
  for (const TEspaceDefautPR& e : KEspaces) {
    // The enum value of the space becomes the Indice of its node, and OngletsDeLEspace finds a
    // space again by that number.
    const int32_t LEspace = AjouterPR(a, -1, u"Espace", TypeHttpCategorie, {}, e.Publie, e.Espace);
    // A space without a theme stops at its bare node, so no "Onglet" root is made for it and
    // OngletsDeLEspace returns an empty list for the default tree.
    if (e.Theme == 0) continue;
    AjouterPR(a, LEspace, u"Theme", TypeHttpCardinal, THttpChaine::CardinalToString(e.Theme));
    if (e.RecuperationMPD)
      AjouterPR(a, LEspace, u"AutoriserRecuperationMPD", TypeHttpBoolean, u"false");
    if (e.EmailEtablissement)
      AjouterPR(a, LEspace, u"AutoriserEmailEtablissement", TypeHttpBoolean, u"false");
    // The inner call makes the root of the space's tabs: named "Onglet" like the tabs themselves,
    // but with Indice 0. That 0 is how OngletsDeLEspace recognises it, so no first-level tab may
    // use Indice 0.
    AjouterOngletsPR(a, AjouterPR(a, LEspace, u"Onglet"), e.Onglets);
  }
  return a;
}

using TClePublicationPR = std::tuple<uint32_t, UString, uint32_t>;

// Builds the default tree in the table through the service, keeping what
// the user changed. A failed creation skips the node's subtree and, for
// that run, the deletion of the nodes that are not in the tree: the next
// run completes the tree, and nothing a user made is lost meanwhile.
class TGestionnaireArticlesInitiauxPublicationSurInternet
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // Matches the default tree against the stored articles by key, resets or creates node after
  // node, then publishes parent tabs and finally deletes what is left over. A search-only call
  // changes nothing.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    if (ARechercheSeule) return;
    TXiPublicationSurInternet* t = FBaseXiSco->XiPublicationSurInternet();
    if (!t) return;
    IPtr<IServicePublicationSurInternet> s = GetServicePublicationSurInternet(FBaseXiSco);
    // Index of the stored articles by parent Ident, name and Indice. When two articles have the
    // same key, emplace keeps the first one met; the other is never marked as kept, so the final
    // deletion takes it.
    std::map<TClePublicationPR, uint32_t> LCles;
    TypePublicationSurInternet r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (t->Lire(n, r)) LCles.emplace(TClePublicationPR{r.IdentPere, r.Nom, r.Indice}, n);
    }
    const UString LJours = JoursOuvres();
    const TArbrePR& LArbre = ArbrePublicationDefaut();
    // Translates a position in the default tree into the Ident of the stored article. LPlaces says
    // separately whether the node really exists, so that a failed node is not mistaken for a
    // parent.
    std::vector<uint32_t> LIdents(LArbre.size(), 0);
    std::vector<bool> LPlaces(LArbre.size(), false);
    std::set<uint32_t> LGardes;
    bool LEchec = false;
    for (size_t i = 0; i < LArbre.size(); ++i) {
      const TNoeudPublicationDefaut& d = LArbre[i];
      // A node whose parent was not placed is passed over and itself stays unplaced, which makes
      // its own children skip as well. One failure thus removes the whole branch from this run.
      if (d.Pere >= 0 && !LPlaces[static_cast<size_t>(d.Pere)]) continue;
      const uint32_t LPere = d.Pere >= 0 ? LIdents[static_cast<size_t>(d.Pere)] : 0;
      const UString& LValeur = d.JoursOuvres ? LJours : d.Valeur;
      const auto c = LCles.find({LPere, d.Nom, d.Indice});
      uint32_t n = 0;
      // The type has to agree too. If an article has the right key but another type, a fresh one
      // is created under that key and the old one, absent from LGardes, goes in the final
      // deletion.
      if (c != LCles.end() && t->Lire(c->second, r) && r.TypeVariable == d.Type) {
        n = c->second;
        Remettre(s, n, r, d, LValeur);
      } else {
        // A missing service is thrown inside the try, so it is traced and handled just like a
        // refused creation instead of stopping the loop.
        try {
          if (!s)
            throw EInvalidOperation(
                Format(RS_ServiceNonRecense, {IServicePublicationSurInternet::IID.VersTexte()}));
          s->Creer(LPere, d.Nom, d.Indice, d.Type, LValeur, d.Rang, d.Publie, n);
        } catch (const Exception& x) {
          TracerEchecArticleInitial(t, static_cast<int64_t>(i), x.Message());
          n = 0;
        }
        // The service returns an article number, while children need the parent's Ident, so the
        // new article is read back. Both branches leave r holding the node's article, which the
        // assignment to LIdents depends on.
        if (n == 0 || !t->Lire(n, r)) {
          LEchec = true;
          continue;
        }
      }
      LIdents[i] = r.Ident;
      LPlaces[i] = true;
      LGardes.insert(n);
    }
    // Has to come after the loop above: Remettre may set a parent tab back to unpublished, and
    // this step then publishes it again if one of its child tabs is published.
    PublierOngletsParents(t, s);
    // Deletion needs a complete pass. After a failure, LGardes lacks the skipped branch, and
    // existing articles of that branch would be taken for leftovers.
    if (LEchec || !s) return;
    // Goes down from the last rank so that a deletion does not shift the ranks still to be
    // visited. A refused deletion is traced and the others continue.
    for (int32_t i = t->NbArticles(); i >= 1; --i) {
      const uint32_t n = t->NumeroDeRang(i);
      if (LGardes.contains(n)) continue;
      try {
        s->Supprimer(n);
      } catch (const Exception& x) {
        TracerEchecArticleInitial(t, n, x.Message());
      }
    }
  }

 private:
  // Collects the open days among 0 to 6 and writes them in the text form of a set value. Without a
  // grid the set is empty, and the text is that of an empty set.
  UString JoursOuvres() const {
    TypeEnsembleHttp LJours;
    if (const TParametresGrille* g = FBaseXiSco->ParametresGrille())
      for (uint8_t j = 0; j < 7; ++j)
        if (g->GetJoursOuvres(j)) LJours.Inclure(j);
    return THttpChaine::TypeEnsembleToString(LJours);
  }

  // Each of value, rank and published flag back to its default unless the
  // user changed it.
  static void Remettre(const IPtr<IServicePublicationSurInternet>& s, uint32_t n,
                       const TypePublicationSurInternet& r, const TNoeudPublicationDefaut& d,
                       const UString& AValeur) {
    if (!s) return;
    // Each change runs under its own guard, so a refused value does not prevent the rank or the
    // published flag from being reset.
    auto Proteger = [&](auto AAction) {
      try {
        AAction();
      } catch (const Exception& x) {
        TracerEchecArticleInitial(nullptr, n, x.Message());
      }
    };
    // Two conditions per property: the user has not changed it, and it differs from the default,
    // which avoids needless writes. With a default rank of 3, a stored 5 goes back to 3 if
    // RangModifie is false and stays 5 if it is true.
    if (!r.ValeurModifie && r.Valeur != AValeur)
      Proteger([&] { s->ModifierValeur(n, AValeur, false); });
    if (!r.RangModifie && r.Rang != d.Rang) Proteger([&] { s->ModifierRang(n, d.Rang, false); });
    if (!r.PublieModifie && r.Publie != d.Publie)
      Proteger([&] { s->ModifierPublie(n, d.Publie, false); });
  }

  // A published tab under an unpublished parent tab (other than 32)
  // publishes the space's first-level tab of that parent's Indice.
  static void PublierOngletsParents(TXiPublicationSurInternet* t,
                                    const IPtr<IServicePublicationSurInternet>& s) {
    if (!s) return;
    for (TypeGenreEspace e : ListeEspacesWeb(false, false)) {
      const std::vector<uint32_t> LOnglets = OngletsDeLEspace(t, e);
      std::map<uint32_t, uint32_t> LParIdent;
      // Maps a tab's Ident to its article number. The tab root is not part of OngletsDeLEspace's
      // result, so a tab whose parent is missing from this map is a first-level tab; both tests
      // below use this.
      for (uint32_t n : LOnglets) LParIdent[t->GetIdent(n)] = n;
      for (uint32_t n : LOnglets) {
        TypePublicationSurInternet o, p;
        if (!t->Lire(n, o) || !o.Publie) continue;
        const auto i = LParIdent.find(o.IdentPere);
        // Leaves aside first-level tabs, parents that cannot be read, tab 32 and parents already
        // published. If a user publishes 37 in the parents' space, where it sits under the
        // unpublished 58, the search goes on with Indice 58.
        if (i == LParIdent.end() || !t->Lire(i->second, p) || p.Indice == 32 || p.Publie) continue;
        for (uint32_t m : LOnglets) {
          TypePublicationSurInternet f;
          // Picks the tab with the parent's Indice, at the first level and still unpublished. In
          // the example that is 58 itself; a parent nested deeper leads to the first-level tab
          // that shares its number, if there is one.
          if (!t->Lire(m, f) || f.Indice != p.Indice || LParIdent.contains(f.IdentPere) || f.Publie)
            continue;
          try {
            s->ModifierPublie(m, true, false);
          } catch (const Exception& x) {
            TracerEchecArticleInitial(t, m, x.Message());
          }
        }
      }
    }
  }
};

}  // namespace

const std::vector<TNoeudPublicationDefaut>& ArbrePublicationDefaut() {
  // Built at the first call and then shared by reference for the life of the process, so it must
  // hold nothing that depends on a particular base.
  static const TArbrePR a = ConstruireArbrePR();
  return a;
}

// Returns the article numbers of a space's tabs, without the root. A null table, an unknown space
// or a space without a tab root gives an empty list. Siblings come in the order of the table's
// articles, not by their Rang field.
std::vector<uint32_t> OngletsDeLEspace(TXiPublicationSurInternet* t, TypeGenreEspace AEspace) {
  std::vector<uint32_t> r;
  if (!t) return r;
  std::multimap<uint32_t, uint32_t> LFils;  // parent's Ident -> article
  TypePublicationSurInternet x;
  // Zero means "not found" here, as it does for LRacine. A parent Ident of 0 marks a top-level
  // node, so an "Espace" node placed lower in the tree is not considered.
  uint32_t LEspace = 0;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    if (!t->Lire(n, x)) continue;
    LFils.emplace(x.IdentPere, n);
    if (x.IdentPere == 0 && x.Nom == u"Espace" && x.Indice == static_cast<uint32_t>(AEspace))
      LEspace = x.Ident;
  }
  if (LEspace == 0) return r;
  uint32_t LRacine = 0;
  // Root and tabs have the same name; being a direct child of the space with Indice 0 is what
  // singles out the root.
  for (auto [i, f] = LFils.equal_range(LEspace); i != f; ++i)
    if (t->Lire(i->second, x) && x.Nom == u"Onglet" && x.Indice == 0) LRacine = x.Ident;
  if (LRacine == 0) return r;
  // Depth first, each node before its children; an Ident met twice (a
  // malformed tree) is not followed again.
  std::vector<std::pair<uint32_t, uint32_t>> LPile{{LRacine, 0}};  // (Ident, article)
  std::set<uint32_t> LVus{LRacine};
  while (!LPile.empty()) {
    // The pair is copied, not referenced, because pop_back destroys the element on the next line.
    const auto [LPere, LArticle] = LPile.back();
    LPile.pop_back();
    // The root was pushed with article 0 and so is followed but not returned.
    if (LArticle != 0) r.push_back(LArticle);
    std::vector<std::pair<uint32_t, uint32_t>> LSuivants;
    for (auto [i, f] = LFils.equal_range(LPere); i != f; ++i)
      if (t->Lire(i->second, x) && x.Nom == u"Onglet" && LVus.insert(x.Ident).second)
        LSuivants.emplace_back(x.Ident, i->second);
    // Children go on the stack in reverse so that the first comes off first. For tab 61 with
    // children 28 and 71, the stack receives 71 then 28, and the result reads 61, 28, 71.
    LPile.insert(LPile.end(), LSuivants.rbegin(), LSuivants.rend());
  }
  return r;
}

// --- PUNITION.

namespace {

// Shared by the current form and the one before 22, so that both resolve the same links. The pupil
// and the nature of the punishment are mandatory; the six others are optional.
void ReferencesPunitionPR(std::vector<TReferenceStockee>& r) {
  r.push_back(ReferencePR(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  r.push_back(ReferencePR(u"IdentNaturePunition", u"NumeroNaturePunition",
                          TXiNaturePunition::ClasseStatique(), true));
  r.push_back(ReferencePR(u"IdentPersonnelDemandeur", u"NumeroPersonnelDemandeur",
                          TXiPersonnel::ClasseStatique(), false));
  r.push_back(ReferencePR(u"IdentProfesseurDemandeur", u"NumeroProfesseurDemandeur",
                          TXiProfesseur::ClasseStatique(), false));
  r.push_back(ReferencePR(u"IdentObjetDossier", u"NumeroObjetDossier",
                          TXiObjetDossier::ClasseStatique(), false));
  r.push_back(
      ReferencePR(u"IdentLettreType", u"NumeroLettreType", TXiLettreType::ClasseStatique(), false));
  r.push_back(ReferencePR(u"IdentSMSType", u"NumeroSMSType", TXiSMSType::ClasseStatique(), false));
  r.push_back(ReferencePR(u"IdentMatiere", u"NumeroMatiere", TXiMatiere::ClasseStatique(), false));
}

}  // namespace

void TNetPunition::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesPunitionPR(r);
}
void TNetPunitionAvant22_0_0::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferencesPunitionPR(r);
}

void TNetPunitionAvant22_0_0::ConvertirDepuisNet(const TypeNetPunitionAvant22_0_0& s,
                                                 TypePunition& m, IPtr<IErreur>& AErreur,
                                                 int32_t AMode) {
  // The converters may be held by this table or by the stored base that owns it, and its own are
  // tried first.
  TDictionnaireConvertisseurs* d = GetConvertisseurs();
  if (!d)
    if (auto* b = dynamic_cast<TNetBase*>(GetOwner())) d = b->GetConvertisseurs();
  // The record is converted even when no converter is registered. Otherwise its Ident is noted
  // here, and Convertir later turns it into an article number, once the records are in the table.
  if (d && d->ContainsKey(KNomConvertisseurPunitions))
    if (auto* c = dynamic_cast<TConvertisseurPunitionQrvAvant22_0_0*>(
            d->Get(KNomConvertisseurPunitions).get()))
      c->AjouterIdent(s.Ident);
  TFormeStockeeAncienne::ConvertirDepuisNet(s, m, AErreur, AMode);
}

void TConvertisseurPunitionQrvAvant22_0_0::Convertir(IPtr<IErreur>&) {
  TXiPunition* t = FBase ? FBase->XiPunition() : nullptr;
  const TRequetesPlaces* LPlaces = FBase ? FBase->RequetesPlaces() : nullptr;
  // Place and date can be computed from one another only with the table, the grid's places and the
  // year's parameters; if one is missing, the records stay as they were loaded.
  if (!t || !LPlaces || !FBase->ParametresAnnee()) return;
  // Place of the year's last date, the upper limit for a place inside the year. A place equal to L
  // still counts as inside.
  const int64_t L = LPlaces->PlaceAbsolueDeDateHeure(FBase->ParametresAnnee()->GetDerniereDate());
  for (uint32_t LIdent : FIdents) {
    const uint32_t n = t->GetNumeroParIdent(LIdent);
    TypePunition r;
    // A noted Ident may have no article, for instance if its record did not make it into the
    // table; it is skipped.
    if (n == 0 || !t->Lire(n, r)) continue;
    // Handles a record that has a date but no place. Records with both, or with neither, reach the
    // final continue and are not written. With L at 5000, a date at place 5200 gives place 0 and
    // HorsCours true; a date at place 300 gives place 300 and leaves HorsCours alone.
    if (r.PlaceDemandee == 0 && r.DateDemande.Valeur > 0) {
      // A date outside the grid's places (before the year) counts as out of
      // the year too.
      const int64_t p = LPlaces->PlaceAbsolueDeDateHeure(r.DateDemande);
      if (p > L || p < 0) {
        r.PlaceDemandee = 0;
        r.HorsCours = true;
      } else {
        r.PlaceDemandee = static_cast<uint32_t>(p);
      }
    } else if (r.PlaceDemandee > 0 && r.DateDemande.Valeur == 0) {
      if (static_cast<int64_t>(r.PlaceDemandee) > L) {
        r.PlaceDemandee = 0;
        r.HorsCours = true;
      }
      r.DateDemande =
          LPlaces->DateHeureDePlaceAbsolue(static_cast<int32_t>(r.PlaceDemandee), false);
    } else {
      continue;
    }
    try {
      // Fetched inside the try, so a missing service or a refused change is traced for this record
      // and the loop goes on to the next.
      IPtr<IServicePunition> s = GetServicePunition(FBase);
      if (!s)
        throw EInvalidOperation(Format(RS_ServiceNonRecense, {IServicePunition::IID.VersTexte()}));
      s->Modifier(n, r);
    } catch (const Exception& x) {
      TracerEchecArticleInitial(t, LIdent, x.Message());
    }
  }
}

const TDeclarationTableStockee& DeclarationProgrammationPunition() {
  // A function-local static: the declaration is built at the first call and the same object is
  // returned afterwards. It ties the table's name to its model class, to the builder of its stored
  // form and to the versions from which the products have it.
  static const TDeclarationTableStockee d = DeclarerTable(
      u"PROGRAMMATIONPUNITION", &TXiProgrammationPunition::ClasseStatique(),
      &ConstruireForme<TNetProgrammationPunition>, DepuisProduits(KV20PR, KV20PR, KV10PR));
  return d;
}

const TDeclarationTableStockee& DeclarationProvenance() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"PROVENANCE", &TXiProvenance::ClasseStatique(), &ConstruireForme<TNetProvenance>,
      DepuisProduits(KV20PR, TypeVersion(), KV10PR));
  return d;
}

const TDeclarationTableStockee& DeclarationPublicationSurInternet() {
  // The lambda lets the static be completed before anyone sees it, since Createur has to be set
  // after DeclarerTable has returned.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"PUBLICATIONSURINTERNET", &TXiPublicationSurInternet::ClasseStatique(),
                      &ConstruireForme<TNetPublicationSurInternet>,
                      DepuisProduits(KV20PR, KV20PR, TypeVersion()));
    // Every application but kind 12 keeps the default tree.
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      // A null result means no initial articles are managed for this table. Missing application
      // information is treated the same way as kind 12, so the tree is not touched when the
      // application's kind is unknown.
      IPtr<IInformationApplication> i = GetInformationApplication();
      if (!i || i->GetTypeApplication() == 12) return nullptr;
      return Nouveau<TGestionnaireArticlesInitiauxPublicationSurInternet>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationPunition() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion v{22, 0, 0, 0};
    // The third since-version is left empty for PCV_MALVERO, whose older files must still be read;
    // the product mask on the old form limits TNetPunitionAvant22_0_0 to those files.
    TDeclarationTableStockee r =
        DeclarerTable(u"PUNITION", &TXiPunition::ClasseStatique(), &ConstruireForme<TNetPunition>,
                      DepuisProduits(v, v, TypeVersion()));
    // Below 22 only the files of PCV_MALVERO hold the table (the since-version
    // of the two others is 22).
    r.FormesAnciennes = {
        {TypeVersion{22}, &ConstruireForme<TNetPunitionAvant22_0_0>, 1u << PCV_MALVERO}};
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      // Same product and version limits as the old form above; the two must stay in step, because
      // the converter works on Idents which that form alone supplies.
      if (b.GetProduit() != PCV_MALVERO || !(b.GetVersion() < TypeVersion{22})) return;
      TNetXi* f = b.GetNetTableParNom(u"PUNITION");
      auto* x = dynamic_cast<TBaseXiSco*>(b.GetBaseXi());
      // Nothing is registered if the file has no such table or the base is of another kind. An
      // existing converter is kept, since replacing it would lose the Idents it has gathered.
      if (!f || !x || c.ContainsKey(KNomConvertisseurPunitions)) return;
      // Registered under the very name that TNetPunitionAvant22_0_0::ConvertirDepuisNet looks up;
      // with a different key the Idents would not be collected and Convertir would have nothing to
      // do.
      c.AjouterConvertisseur(KNomConvertisseurPunitions,
                             IPtr<IInterface>(Nouveau<TConvertisseurPunitionQrvAvant22_0_0>(x)));
    };
    return r;
  }();
  return d;
}

}  // namespace tessaron
