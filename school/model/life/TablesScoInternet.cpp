/*
 * Sets up the indexes, references and lookups of the tables for web publication: categories,
 * prepared answers, information items, events, audiences, publication settings and page
 * statistics. Constructors create the indexes and keep them in members; the lookups then fill a
 * blank key record and search one of those indexes, so the columns of an index and the fields set
 * in the key must agree. DeclarerReferencements calls its parent first, then adds the table's own
 * references, skipping a target table given as null. The publication settings form a tree linked
 * by Ident, which is walked level by level to list descendants.
 */
#include "school/model/life/TablesScoInternet.h"

#include <cmath>
#include <unordered_set>

namespace tessaron {

// --- TXiInternetCategorie

TXiInternetCategorie_Base::TXiInternetCategorie_Base(TXiClientServeur_* AFichiersExternes)
    : FFichiersExternes(AFichiersExternes) {
  FIndex[0] = CreerIndex(true, {u"Nom"});
  // The filter decides row by row whether this index holds the row, and whether its origin must be
  // unique.
  FIndex[1] = CreerIndexDeclare({u"OrigineCreation"},
                                &TXiInternetCategorie_Base::FiltreIndexOrigineCreation);
  FIndex[2] = CreerIndex(false, {u"NumeroFichierExterne"});
  // The index must exist before it is handed over, so this call stays after the creation of
  // FIndex[1].
  DeclarerIndexOrigine(FIndex[1]);
}

void TXiInternetCategorie_Base::DeclarerReferencements() {
  TXiSco<TypeInternetCategorie>::DeclarerReferencements();
  // The file is optional: a category may have 0 here.
  if (FFichiersExternes) DeclarerReference({u"NumeroFichierExterne"}, FFichiersExternes, true);
}

TypeModeIndexation TXiInternetCategorie_Base::FiltreIndexOrigineCreation(
    const TypeInternetCategorie& AEnregistrement) const {
  // A predefined origin may occur once. Other rows are left out of the index, so many of them can
  // share the same origin without a duplicate being refused.
  return EstPredefinie(AEnregistrement.OrigineCreation) ? modeUnique : modeNonIndexe;
}

uint32_t TXiInternetCategorie_Base::TrouverParNom(const UString& ANom) {
  TypeInternetCategorie LCle;
  LCle.Nom = ANom;
  return FIndex[0]->Chercher(&LCle, 0);
}

void TXiInternetCategorie::ValeursParDefaut(TypeInternetCategorie& AEnregistrement) {
  TXiInternetCategorie_Base::ValeursParDefaut(AEnregistrement);
  // Set after the inherited defaults, so that a new row starts as a user's whatever those defaults
  // put there.
  AEnregistrement.OrigineCreation = OCIC_Utilisateur;
}

bool TXiInternetCategorie::PeutModifier(uint32_t ANumero) {
  const TypeInternetCategorie* r = TrouverArticle(ANumero);
  // A missing row gives false, and so does a predefined one, before the inherited check is
  // reached. That check can therefore only narrow the right, never restore it.
  return r && !EstPredefinie(r->OrigineCreation) &&
         TXiInternetCategorie_Base::PeutModifier(ANumero);
}

bool TXiInternetCategorie::PeutSupprimer(uint32_t ANumero) {
  const TypeInternetCategorie* r = TrouverArticle(ANumero);
  // Deletion follows the same rule as modification; a change to one guard usually concerns the
  // other.
  return r && !EstPredefinie(r->OrigineCreation) &&
         TXiInternetCategorie_Base::PeutSupprimer(ANumero);
}

// --- TXiInternetListeReponse

TXiInternetListeReponse::TXiInternetListeReponse(TXiClientServeur_* AEnumeres)
    : FEnumeres(AEnumeres) {
  FIndex[0] = CreerIndex(false, {u"NumeroEnumere", u"RangAffiche"});
  // The same text cannot appear twice under one NumeroEnumere, though two of them may each have
  // it.
  FIndex[1] = CreerIndex(true, {u"NumeroEnumere", u"Texte"});
}

void TXiInternetListeReponse::DeclarerReferencements() {
  TXiSco<TypeInternetListeReponse>::DeclarerReferencements();
  if (FEnumeres) DeclarerReference({u"NumeroEnumere"}, FEnumeres, false);
}

std::vector<uint32_t> TXiInternetListeReponse::ListerReponsesDeLEnumere(uint32_t AEnumere) {
  TypeInternetListeReponse LCle;
  LCle.NumeroEnumere = AEnumere;
  // This index puts the answers in the order of Texte. The order by RangAffiche is that of
  // FIndex[0].
  return FIndex[1]->ChercherNumeros(&LCle, 1);
}

// --- TXiInternetInfosDiverses

TXiInternetInfosDiverses::TXiInternetInfosDiverses(TXiClientServeur_* ACategories,
                                                   TXiClientServeur_* AEnumeres)
    : FCategories(ACategories), FEnumeres(AEnumeres) {
  FIndex[0] = CreerIndex(false, {u"NumeroEnumere"});
  FIndex[1] = CreerIndex(false, {u"DateDePublicationDebut", u"DateDePublicationFin"});
  FIndex[2] = CreerIndex(false, {u"NumeroCategorie"});
  FIndex[3] = CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiInternetInfosDiverses::DeclarerReferencements() {
  TXiSco<TypeInternetInfosDiverses>::DeclarerReferencements();
  // The category is required, while NumeroEnumere may be 0.
  if (FCategories) DeclarerReference({u"NumeroCategorie"}, FCategories, false);
  if (FEnumeres) DeclarerReference({u"NumeroEnumere"}, FEnumeres, true);
  // An author is a number together with a kind, so the two fields are declared as one reference.
  DeclarerReferenceIndividuAuteur(*this, u"NumeroIndividu", u"GenreIndividu");
}

std::vector<uint32_t> TXiInternetInfosDiverses::ListerInfosDeCategorie(uint32_t ACategorie) {
  TypeInternetInfosDiverses LCle;
  LCle.NumeroCategorie = ACategorie;
  return FIndex[2]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiInternetInfosDiverses::ListerInfosDEnumere(uint32_t AEnumere) {
  TypeInternetInfosDiverses LCle;
  LCle.NumeroEnumere = AEnumere;
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiInternetInfosDiverses::ListerInfosDAuteur(uint32_t AAuteur,
                                                                   TypeGenreIndividuAuteur AGenre) {
  TypeInternetInfosDiverses LCle;
  LCle.GenreIndividu = AGenre;
  LCle.NumeroIndividu = AAuteur;
  // Both columns are needed: number 12 of one kind and number 12 of another are different authors.
  return FIndex[3]->ChercherNumeros(&LCle, 2);
}

// --- TXiInternetEvenement

TXiInternetEvenement::TXiInternetEvenement() {
  FIndex[0] = CreerIndex(false, {u"DateDeDebut"});
  FIndex[1] = CreerIndex(false, {u"Genre", u"DateDeDebut"});
  FIndex[2] = CreerIndex(false, {u"IdentKIVSession"});
  FIndex[3] = CreerIndex(false, {u"Genre", u"NumeroRessourceAgenda"});
  FIndex[4] = CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiInternetEvenement::DeclarerReferencements() {
  TXiSco<TypeInternetEvenement>::DeclarerReferencements();
  // Genre tells which table NumeroRessourceAgenda points into, so the two fields must be changed
  // together.
  DeclarerReferenceParGenre(InfoType<TypeGenreInternetEvenement>(), false, true, u"Genre",
                            {u"NumeroRessourceAgenda"});
  DeclarerReferenceIndividuAuteur(*this, u"NumeroIndividu", u"GenreIndividu");
}

std::vector<uint32_t> TXiInternetEvenement::ListerEvenementsDeRessource(
    uint32_t ARessource, TypeGenreInternetEvenement AGenre) {
  TypeInternetEvenement LCle;
  LCle.Genre = AGenre;
  LCle.NumeroRessourceAgenda = ARessource;
  // Genre leads the index and must be set in the key, since a resource number means nothing
  // without it.
  return FIndex[3]->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiInternetEvenement::ListerEvenementsDAuteur(
    uint32_t AAuteur, TypeGenreIndividuAuteur AGenre) {
  TypeInternetEvenement LCle;
  LCle.GenreIndividu = AGenre;
  LCle.NumeroIndividu = AAuteur;
  return FIndex[4]->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiInternetEvenement::ListerEvenementsDeGenre(
    TypeGenreInternetEvenement AGenre) {
  TypeInternetEvenement LCle;
  LCle.Genre = AGenre;
  // The second column of this index is DateDeDebut, so the events of the kind come by start date.
  return FIndex[1]->ChercherNumeros(&LCle, 1);
}

// --- The audiences

TXiInternetRelationActualitePublic::TXiInternetRelationActualitePublic(
    TXiClientServeur_* AActualites)
    : FActualites(AActualites) {
  // An audience can be attached only once to the same news item. The next index holds the same
  // columns with the audience first, for the search from the other side.
  FIndex[0] = CreerIndex(true, {u"NumeroInternetActualite", u"GenrePublic", u"NumeroPublic"});
  FIndex[1] = CreerIndex(false, {u"GenrePublic", u"NumeroPublic", u"NumeroInternetActualite"});
  FIndex[2] = CreerIndex(false, {u"GenrePublic"});
  FIndex[3] = CreerIndex(false, {u"NumeroInternetActualite"});
}

void TXiInternetRelationActualitePublic::DeclarerReferencements() {
  TXiSco<TypeInternetRelationActualitePublic>::DeclarerReferencements();
  if (FActualites) DeclarerReference({u"NumeroInternetActualite"}, FActualites, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreInternetPublic>(), false, false, u"GenrePublic",
                            {u"NumeroPublic"});
}

std::vector<uint32_t> TXiInternetRelationActualitePublic::ListerActualitesDuPublic(
    uint32_t APublic, TypeGenreInternetPublic AGenre) {
  TypeInternetRelationActualitePublic LCle;
  LCle.GenrePublic = AGenre;
  LCle.NumeroPublic = APublic;
  // Within one audience, the index orders the rows by NumeroInternetActualite.
  return FIndex[1]->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiInternetRelationActualitePublic::ListerPublicsDeLActualite(
    uint32_t AActualite) {
  TypeInternetRelationActualitePublic LCle;
  LCle.NumeroInternetActualite = AActualite;
  // The numbers returned are those of the relation rows, not of the audiences; GenrePublic and
  // NumeroPublic are read from each row.
  return FIndex[3]->ChercherNumeros(&LCle, 1);
}

TXiInternetRelationEvenementPublic::TXiInternetRelationEvenementPublic(
    TXiClientServeur_* AEvenements)
    : FEvenements(AEvenements) {
  FIndex[0] = CreerIndex(true, {u"NumeroInternetEvenement", u"GenrePublic", u"NumeroPublic"});
  FIndex[1] = CreerIndex(false, {u"GenrePublic", u"NumeroPublic", u"NumeroInternetEvenement"});
}

void TXiInternetRelationEvenementPublic::DeclarerReferencements() {
  TXiSco<TypeInternetRelationEvenementPublic>::DeclarerReferencements();
  if (FEvenements) DeclarerReference({u"NumeroInternetEvenement"}, FEvenements, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreInternetPublic>(), false, false, u"GenrePublic",
                            {u"NumeroPublic"});
}

std::vector<uint32_t> TXiInternetRelationEvenementPublic::ListerEvenementsDuPublic(
    uint32_t APublic, TypeGenreInternetPublic AGenre) {
  TypeInternetRelationEvenementPublic LCle;
  LCle.GenrePublic = AGenre;
  LCle.NumeroPublic = APublic;
  return FIndex[1]->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiInternetRelationEvenementPublic::ListerPublicsDeLEvenement(
    uint32_t AEvenement) {
  TypeInternetRelationEvenementPublic LCle;
  LCle.NumeroInternetEvenement = AEvenement;
  // There is no index on the event alone here. The first column of the unique index does that
  // work, and its other columns order the rows by kind and number of audience.
  return FIndex[0]->ChercherNumeros(&LCle, 1);
}

// --- TXiPublicationSurInternet_Base

TXiPublicationSurInternet_Base::TXiPublicationSurInternet_Base() {
  // Children of one parent may share a name as long as their Indice differs.
  FIndexCle = CreerIndex(true, {u"IdentPere", u"Nom", u"Indice"});
  FIndexFils = CreerIndex(false, {u"IdentPere", u"Nom", u"Rang", u"Indice"});
  FIndexPere = CreerIndex(false, {u"IdentPere"});
}

void TXiPublicationSurInternet_Base::DeclarerReferencements() {
  TXiSco<TypePublicationSurInternet>::DeclarerReferencements();
  // The parent is found by its Ident, not by its record number, in this same table. A node without
  // a parent has 0 and is accepted.
  DeclarerReferenceParIdent({u"IdentPere"}, this, true);
}

const TypePublicationSurInternet* TXiPublicationSurInternet_Base::Noeud(uint32_t APere,
                                                                        const UString& ANom,
                                                                        uint32_t AIndice) {
  // An empty name with index 0 means the parent itself, not a child: (7, empty, 0) gives the node
  // whose Ident is 7, while (7, "Onglet", 2) gives its child of that name and Indice. The methods
  // below that take a parent, a name and an index inherit this rule, except the two listings.
  if (ANom.empty() && AIndice == 0) return NoeudParIdent(APere);
  TypePublicationSurInternet LCle;
  LCle.IdentPere = APere;
  LCle.Nom = ANom;
  LCle.Indice = AIndice;
  const uint32_t n = FIndexCle->Chercher(&LCle, 0);
  return n ? TrouverArticle(n) : nullptr;
}

const TypePublicationSurInternet* TXiPublicationSurInternet_Base::NoeudParIdent(uint32_t AIdent) {
  // Ident 0 stands for no node and is answered without a search. Elsewhere an Ident must be
  // converted like this before TrouverArticle, which takes a record number.
  const uint32_t n = AIdent ? GetNumeroParIdent(AIdent) : 0;
  return n ? TrouverArticle(n) : nullptr;
}

uint32_t TXiPublicationSurInternet_Base::Trouver(uint32_t APere, const UString& ANom,
                                                 uint32_t AIndice) {
  // Same shortcut as in Noeud, but the number is returned without reading the row.
  if (ANom.empty() && AIndice == 0) return APere ? GetNumeroParIdent(APere) : 0;
  const TypePublicationSurInternet* r = Noeud(APere, ANom, AIndice);
  return r ? GetNumeroParIdent(r->Ident) : 0;
}

bool TXiPublicationSurInternet_Base::EstPublie(uint32_t APere, const UString& ANom,
                                               uint32_t AIndice) {
  const TypePublicationSurInternet* r = Noeud(APere, ANom, AIndice);
  // A node that does not exist counts as not published. Only its own flag is read; the state of
  // its ancestors is not consulted.
  return r && r->Publie;
}

bool TXiPublicationSurInternet_Base::EstPublieParIdent(uint32_t AIdent) {
  const TypePublicationSurInternet* r = NoeudParIdent(AIdent);
  return r && r->Publie;
}

uint32_t TXiPublicationSurInternet_Base::GetIndice(uint32_t APere, const UString& ANom,
                                                   uint32_t AIndice) {
  const TypePublicationSurInternet* r = Noeud(APere, ANom, AIndice);
  // The result 0 is ambiguous: the node is missing, or its Indice is 0. With an empty name and
  // index 0, this is the Indice of the parent itself.
  return r ? r->Indice : 0;
}

uint32_t TXiPublicationSurInternet_Base::GetIndiceParIdent(uint32_t AIdent) {
  const TypePublicationSurInternet* r = NoeudParIdent(AIdent);
  return r ? r->Indice : 0;
}

uint32_t TXiPublicationSurInternet_Base::GetIdentCategorie(uint32_t APere, const UString& ANom,
                                                           uint32_t AIndice) {
  const TypePublicationSurInternet* r = Noeud(APere, ANom, AIndice);
  // A node of another type gives 0 just like a missing one, so callers can treat any other result
  // as a category.
  return r && r->TypeVariable == TypeHttpCategorie ? r->Ident : 0;
}

void TXiPublicationSurInternet_Base::ListerFils(uint32_t APere, const UString& ANom,
                                                std::vector<uint32_t>& AListe, bool ARecursif,
                                                uint32_t AIndice) {
  // The caller's list is replaced, not extended.
  AListe.clear();
  // The Idents whose children were taken: a stored link back to one of
  // them (a node its own parent, a cycle) is not followed again.
  std::unordered_set<uint32_t> LSuivis{APere};
  // One level of the walk: the children found, the next one to take, and the Indice they must
  // have, 0 accepting them all.
  struct TNiveau {
    std::vector<uint32_t> Fils;
    size_t Position = 0;
    uint32_t Indice = 0;
  };
  TypePublicationSurInternet LCle;
  auto LFils = [&](uint32_t AIdent, uint32_t AFiltreIndice) {
    // The key is shared by all the searches. Only the parent changes, and only that column is
    // compared, so children come by Nom, then Rang, then Indice.
    LCle.IdentPere = AIdent;
    return TNiveau{FIndexFils->ChercherNumeros(&LCle, 1), 0, AFiltreIndice};
  };
  // Depth first without recursion: a long chain of stored links is no
  // threat to the stack.
  std::vector<TNiveau> LPile;
  // AIndice filters this first level only.
  LPile.push_back(LFils(APere, AIndice));
  while (!LPile.empty()) {
    TNiveau& LNiveau = LPile.back();
    if (LNiveau.Position == LNiveau.Fils.size()) {
      LPile.pop_back();
      continue;
    }
    // The position moves on before a deeper level is pushed, so the walk resumes at the next
    // sibling when that level is finished.
    const uint32_t n = LNiveau.Fils[LNiveau.Position++];
    const TypePublicationSurInternet* r = TrouverArticle(n);
    if (!r) continue;
    const bool LNouveau = LSuivis.insert(r->Ident).second;
    // A node already met is neither listed again nor entered again, which bounds the walk by the
    // number of nodes.
    if (!LNouveau) continue;
    // The filters decide what is listed, not what is entered. Searching "Onglet" with index 3, a
    // direct child "Onglet" of Indice 2 is skipped, yet in a recursive call its own "Onglet"
    // children are listed whatever their Indice.
    if ((ANom.empty() || r->Nom == ANom) && (LNiveau.Indice == 0 || r->Indice == LNiveau.Indice))
      AListe.push_back(n);
    // This must stay the last use of the level in the loop: the push may move the stack's storage
    // and leave LNiveau dangling.
    if (ARecursif) LPile.push_back(LFils(r->Ident, 0));
  }
}

void TXiPublicationSurInternet_Base::ListerOnglets(TypeGenreEspace AEspace,
                                                   std::vector<uint32_t>& AListe) {
  AListe.clear();
  // The space is a category directly under the root, and the value of AEspace is its Indice.
  const uint32_t LEspace = GetIdentCategorie(0, u"Espace", AEspace);
  // Without its category, the listing would start at the root and meet the
  // tabs of every space.
  if (LEspace == 0) return;
  const uint32_t LOnglets = GetIdentCategorie(LEspace, u"Onglet", 0);
  // Same reason as above: 0 as parent would list from the root.
  if (LOnglets == 0) return;
  // Recursive, so tabs nested in other tabs are included, each one before those it contains.
  ListerFils(LOnglets, u"Onglet", AListe, true, 0);
}

// --- TXiStatsPageInternet

TXiStatsPageInternet::TXiStatsPageInternet() {
  // Not unique: the stored layouts read without conversion keep several
  // records of one day.
  FIndexJour = CreerIndex(false, {u"Onglet", u"Espace", u"Date"});
  FIndexEspaceDate = CreerIndex(false, {u"Espace", u"Date"});
}

uint32_t TXiStatsPageInternet::ChercherParJour(uint8_t AOnglet, TypeGenreEspace AEspace,
                                               TDateTime ADate) {
  TypeStatsPageInternet LCle;
  LCle.Onglet = AOnglet;
  LCle.Espace = AEspace;
  // The time is dropped, so 45000.75 is searched as 45000. Only records stored with a whole day as
  // Date can match.
  LCle.Date = std::trunc(ADate.Valeur);
  // Several records may share this key, as the index is not unique; a single number is returned.
  return FIndexJour->Chercher(&LCle, 0);
}

}  // namespace tessaron
