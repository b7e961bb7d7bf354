// Client/server tables: Ident, checked operations and references.
#include "database/XiCS.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "database/IdentsEcriture.h"
#include "database/OptionsLibrairies.h"
#include "database/Ressources.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {

// The field can sit at any offset of the record, so its four bytes are copied instead of read
// through a cast pointer, which would require alignment and break the aliasing rules.
uint32_t LireCardinal(const void* AAdresse) {
  uint32_t v;
  std::memcpy(&v, AAdresse, 4);
  return v;
}

void EcrireCardinal(void* AAdresse, uint32_t AValeur) {
  std::memcpy(AAdresse, &AValeur, 4);
}

// Numbers 3 and 7 give "3, 7"; an empty list gives an empty text.
UString Joindre(const std::vector<uint32_t>& ANumeros) {
  UString r;
  for (size_t k = 0; k < ANumeros.size(); ++k) {
    if (k) r += u", ";
    r += U(std::to_string(ANumeros[k]));
  }
  return r;
}

// Without the debug option the user sees the plain message alone. With it, each broken reference
// is appended after " :", the first behind a space and the others behind a comma.
UString MessageReferencementInvalide(const std::vector<const TReferencement*>& AReferencements) {
  UString m = Charger(RS_ErreurReferencement);
  if (!OptionsLibrairies().debug) return m;
  m += u" :";
  for (size_t k = 0; k < AReferencements.size(); ++k)
    m += (k ? u", " : u" ") + AReferencements[k]->ToString();
  return m;
}

}  // namespace

// ---------------------------------------------------------------------------
// Exceptions

EExceptionReferencementInvalide::EExceptionReferencementInvalide(
    std::vector<const TReferencement*> AReferencements)
    : EOperationImpossibleCS(MessageReferencementInvalide(AReferencements)),
      FReferencements(std::move(AReferencements)) {}

// The base class first takes the plain message. In debug, the search that refused the deletion is
// then run again on each incoming reference to name the rows that hold the article, as in "... ->
// X[4, 9]". FReferencements is filled only on that path, so a handler must expect it empty
// otherwise.
EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const TXiClientServeur_* ATable, uint32_t ANumero)
    : EOperationImpossibleCS(Charger(RS_SuppressionArticleReference)),
      FTable(ATable),
      FNumeroArticle(ANumero) {
  if (!OptionsLibrairies().debug || !ATable) return;
  UString m = Message() + u" :";
  for (const TReferencement* r : ATable->ReferencementsEntrants()) {
    auto LNumeros = r->ListeNumerosReferencant(ATable, ANumero, true);
    if (LNumeros.empty()) continue;
    // The empty list serves as the test for the first item, so the reference is pushed only after
    // its text has been written.
    m += (FReferencements.empty() ? u" " : u", ") + r->ToString() + u"[" + Joindre(LNumeros) + u"]";
    FReferencements.push_back(r);
  }
  SetMessage(m);
}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TXiClientServeur_* ATable)
    : EOperationImpossibleCS(Charger(RS_CreationImpossible)) {
  if (OptionsLibrairies().debug && ATable) SetMessage(Message() + u"\n\r" + ATable->ClassName());
}

// ---------------------------------------------------------------------------
// References

namespace {

// The one table of a simple reference (its TablesCibles without the list),
// none for a reference of another kind or without a table: the caller then
// walks TablesCibles.
TXiClientServeur_* CibleSimple(const TReferencement& AReferencement) {
  // The exact class is compared, not a base reached by a cast: a class derived from
  // TReferencementSimple could choose its table from the record, and TableCible is called here
  // with none.
  if (typeid(AReferencement) != typeid(TReferencementSimple)) return nullptr;
  return static_cast<const TReferencementSimple&>(AReferencement).TableCible(nullptr);
}

}  // namespace

TImplReferencement::TImplReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                                       bool ANullAutorise, bool AParIdent)
    : FChamp(AChamp), FOwner(AOwner), FNullAutorise(ANullAutorise), FParIdent(AParIdent) {}

uint32_t TImplReferencement::Valeur(const void* AEnregistrement) const {
  return LireCardinal(FChamp->Adresse(AEnregistrement));
}

// The tests go from the target to the value: no table means nothing to check, 0 depends on the
// null rules, then the article must exist, and last it must not be a forbidden one. CreerArticle
// and Modifier turn each false answer into an exception.
bool TImplReferencement::EstValide(const void* AEnregistrement) const {
  TXiClientServeur_* t = TableCible(AEnregistrement);
  // A reference without a target table accepts whatever value it holds. This covers a kind that
  // leads to no table and a table already forgotten by OublierTable.
  if (!t) return true;
  const uint32_t v = Valeur(AEnregistrement);
  if (v == 0) return FNullAutorise || (FOwner && FOwner->AccepteReferencesNil());
  // From here on n is an article number, even for a reference by Ident. If the field holds Ident
  // 12 and that Ident belongs to article 3, the forbidden list is searched for 3, not for 12.
  const uint32_t n = FParIdent ? t->GetNumeroParIdent(v) : v;
  if (!t->ArticleExiste(n)) return false;
  if (const std::vector<uint32_t>* i = ValeursInterdites(AEnregistrement))
    if (std::find(i->begin(), i->end(), n) != i->end()) return false;
  return true;
}

// By number, the stored value is returned without asking whether the article exists. By Ident, 0
// comes back when there is no target table.
uint32_t TImplReferencement::NumeroReference(const void* AEnregistrement) const {
  const uint32_t v = Valeur(AEnregistrement);
  if (!FParIdent) return v;
  TXiClientServeur_* t = TableCible(AEnregistrement);
  return t ? t->GetNumeroParIdent(v) : 0;
}

void TImplReferencement::ConvertirReference(void* AEnregistrement,
                                            TFonctionConversionReference AConversion,
                                            void* AContexte) const {
  // The conversion is given an article number, never an Ident, but what it returns is written to
  // the field as it stands. For a reference by Ident it therefore has to return an Ident, which is
  // why FParIdent is passed along.
  const uint32_t v = AConversion(AContexte, TableCible(AEnregistrement),
                                 NumeroReference(AEnregistrement), FNullAutorise, FParIdent);
  EcrireCardinal(FChamp->Adresse(AEnregistrement), v);
}

bool TImplReferencement::EstAutoReference() const {
  for (TXiClientServeur_* t : TablesCibles())
    if (t == FOwner) return true;
  return false;
}

// To be called once the object is fully built, since the targets come from virtual methods of the
// derived class. The targets keep the bare pointer, so the reference must be withdrawn from them
// before it is freed, as DetruireReferencements does.
void TImplReferencement::Enregistrer() {
  if (TXiClientServeur_* t = CibleSimple(*this)) {
    t->AjouterReferencementEntrant(this);
    return;
  }
  // Each target once: a table listed again (several kinds to one table) is
  // found among those before it.
  const std::vector<TXiClientServeur_*> LCibles = TablesCibles();
  for (auto it = LCibles.begin(); it != LCibles.end(); ++it) {
    TXiClientServeur_* t = *it;
    if (!t || std::find(LCibles.begin(), it, t) != it) continue;
    t->AjouterReferencementEntrant(this);
  }
}

bool TImplReferencement::MemeReference(const void* A, const void* B) const {
  return Valeur(A) == Valeur(B);
}

UString TImplReferencement::ToString() const {
  UString r = FOwner ? UString(FOwner->ClassName()) : UString(u"NIL");
  r += u" : ";
  if (FParIdent || FNullAutorise) {
    r += u"(";
    if (FParIdent) r += u"par_ident";
    if (FParIdent && FNullAutorise) r += u", ";
    if (FNullAutorise) r += u"null_ok";
    r += u") ";
  }
  return r + FChamp->NomChamp() + u" -> " + TexteCible();
}

// Finds the index through which ListeNumerosReferencant will look up the referring rows: one whose
// first key fields are the wanted ones, in whatever order. For fields {A, B}, an index on (B, A,
// C) will do, but one on (B, C, A) will not. FNbChamps then limits the search to those leading
// fields. If no index fits, an internal one is created on the declaring table.
void TImplReferencement::ChoisirIndexRecherche(std::vector<const TInfoChamp*> AChamps) {
  FNbChamps = static_cast<int32_t>(AChamps.size());
  TIndexComparaison_* LNonUnique = nullptr;
  for (const auto& h : FOwner->Hooks()) {
    auto* i = dynamic_cast<TIndexComparaison_*>(h.get());
    // An index that leaves some records out would miss referring rows, and an article still in use
    // could then be deleted.
    if (!i || !i->EstUniforme()) continue;
    const auto& k = i->ChampsCle();
    if (k.size() < AChamps.size()) continue;
    // One field (nearly every reference): the index's first key field.
    if (AChamps.size() == 1
            ? k.front() != AChamps.front()
            : !std::is_permutation(k.begin(), k.begin() + static_cast<ptrdiff_t>(AChamps.size()),
                                   AChamps.begin()))
      continue;
    // A unique index ends the search at once. A non-unique one is only remembered, the first met
    // being kept, so that a unique one later in the list still wins.
    if (i->EstUniformeUnique()) {
      FIndexRecherche = i;
      return;
    }
    if (!LNonUnique) LNonUnique = i;
  }
  if (LNonUnique) {
    FIndexRecherche = LNonUnique;
    return;
  }
  auto c = std::make_unique<TComparateurChamps>();
  c->CreerDepuisInfosChamps(AChamps);
  FIndexRecherche =
      TIndexComparaisonInterne_::CreateParChamps(FOwner, DeclIndex(false), std::move(c));
}

// The search index is chosen here, among those the declaring table has at this moment. An index
// declared afterwards is not considered, so tables should declare their indexes before their
// references.
TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                                           TXiClientServeur_* ACible, bool ANullAutorise,
                                           bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FTableDest(ACible) {
  ChoisirIndexRecherche({AChamp});
}

// The record is ignored, and CibleSimple counts on that when it passes a null one.
TXiClientServeur_* TReferencementSimple::TableCible(const void*) const {
  return FTableDest;
}

std::vector<TXiClientServeur_*> TReferencementSimple::TablesCibles() const {
  if (!FTableDest) return {};
  return {FTableDest};
}

// Builds a scratch record of the declaring table with the reference field set to the value looked
// for, then asks the search index for the rows that match on its first FNbChamps fields.
std::vector<uint32_t> TReferencementSimple::ListeNumerosReferencant(
    const TXiClientServeur_* ACible, uint32_t ANumero, bool AIgnorerAutoReference) const {
  if (!FTableDest || ACible != FTableDest) return {};
  // GetIdent gives 0 for an absent article or a table without an Ident index. The next test then
  // stops the search, which would otherwise return every row whose reference is null.
  const uint32_t v = FParIdent ? ACible->GetIdent(ANumero) : ANumero;
  if (v == 0) return {};  // 0 references nothing
  // Only the article itself is left out, not its whole table: when article 5 points to itself it
  // is dropped from the result, but article 6 of the same table pointing to 5 is kept. 0 means
  // that nothing is excluded.
  const uint32_t LExclu = AIgnorerAutoReference && ACible == FOwner ? ANumero : 0;
  TCustomXi::TBufferTmp b(FOwner);
  EcrireCardinal(FChamp->Adresse(b.Get()), v);
  std::vector<uint32_t> r = FIndexRecherche->ChercherNumeros(b.Get(), FNbChamps);
  if (LExclu) std::erase(r, LExclu);
  return r;
}

const std::vector<uint32_t>* TReferencementSimple::ValeursInterdites(const void*) const {
  return FValsInterdites.empty() ? nullptr : &FValsInterdites;
}

bool TReferencementSimple::MemeReference(const void* A, const void* B) const {
  return TImplReferencement::MemeReference(A, B);
}

UString TReferencementSimple::TexteCible() const {
  return FTableDest ? UString(FTableDest->ClassName()) : UString(u"NIL");
}

// Called by the destructor of the target table. Afterwards the reference has no target, so
// EstValide accepts any value and the search for referring rows comes back empty.
void TReferencementSimple::OublierTable(const TXiClientServeur_* ATable) {
  if (FTableDest == ATable) FTableDest = nullptr;
}

// The order of the members matters: FMaxValGenre has to take the size of ATables before FTables
// takes over its content, and FValsInterdites, with one list per kind, is sized from FTables.
TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                                               const TInfoChamp* AChampGenre,
                                               const TInfoType* ATypeGenre,
                                               std::vector<TXiClientServeur_*> ATables,
                                               bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent),
      FMaxValGenre(static_cast<int32_t>(ATables.size())),
      FChampGenre(AChampGenre),
      FTypeInfoChampGenre(ATypeGenre),
      FTables(std::move(ATables)),
      FValsInterdites(FTables.size()) {
  // A field wider than the enumeration (an Integer holding its ordinal):
  // the kind is its low bytes, as the table's typed accessors read it, and
  // the rows of a kind cannot be looked up by the stored value.
  const size_t n = ATypeGenre ? ATypeGenre->TailleCpp : 0;
  // For a one-byte enumeration in a four-byte field the mask is 0xFF, so a stored 0x102 is read as
  // kind 2. A size of eight bytes is kept out because it would shift by 64 bits, which is
  // undefined. A mask of zero means that the field is used whole.
  if (n != 0 && n < AChampGenre->TypeInfo()->TailleCpp && n < sizeof(uint64_t))
    FMasqueGenre = (uint64_t(1) << (8 * n)) - 1;
  if (FMasqueGenre)
    ChoisirIndexRecherche({AChamp});
  else
    ChoisirIndexRecherche({AChampGenre, AChamp});
}

// The kind counts as much as the number: number 8 under kind 0 and number 8 under kind 1 can be
// articles of two tables. Without this test, Modifier would not check again a record whose kind
// alone has changed.
bool TReferencementParGenre::MemeReference(const void* A, const void* B) const {
  return Valeur(A) == Valeur(B) && Genre(A) == Genre(B);
}

int64_t TReferencementParGenre::Genre(const void* AEnregistrement) const {
  const int64_t v = FChampGenre->TypeInfo()->LireOrdinal(FChampGenre->Adresse(AEnregistrement));
  return FMasqueGenre ? int64_t(uint64_t(v) & FMasqueGenre) : v;
}

// The kind is used directly as a position in FTables. One that is negative or past the end has no
// table, and EstValide then accepts the reference.
TXiClientServeur_* TReferencementParGenre::TableCible(const void* AEnregistrement) const {
  const int64_t g = Genre(AEnregistrement);
  return g >= 0 && g < FMaxValGenre ? FTables[static_cast<size_t>(g)] : nullptr;
}

// A table that serves several kinds appears once, at the place of its first kind, and kinds
// without a table are skipped.
std::vector<TXiClientServeur_*> TReferencementParGenre::TablesCibles() const {
  std::vector<TXiClientServeur_*> r;
  for (TXiClientServeur_* t : FTables)
    if (t && std::find(r.begin(), r.end(), t) == r.end()) r.push_back(t);
  return r;
}

// There are two ways to search. With a mask, the index knows the number alone, so each row found
// has its target worked out again and compared with ACible. Without one, a search is made for each
// kind that leads to ACible: if kinds 0 and 2 do, the keys (0, v) and (2, v) are looked up in
// turn. A row holds a single kind, so it comes out only once.
std::vector<uint32_t> TReferencementParGenre::ListeNumerosReferencant(
    const TXiClientServeur_* ACible, uint32_t ANumero, bool AIgnorerAutoReference) const {
  std::vector<uint32_t> r;
  if (!ACible) return r;
  const uint32_t v = FParIdent ? ACible->GetIdent(ANumero) : ANumero;
  if (v == 0) return r;
  const uint32_t LExclu = AIgnorerAutoReference && ACible == FOwner ? ANumero : 0;
  TCustomXi::TBufferTmp b(FOwner);
  EcrireCardinal(FChamp->Adresse(b.Get()), v);
  if (FMasqueGenre) {
    // The rows holding the number, whatever the higher bytes of their kind.
    for (uint32_t n : FIndexRecherche->ChercherNumeros(b.Get(), FNbChamps))
      if (n != LExclu && TableCible(FOwner->Enregistrement(n)) == ACible) r.push_back(n);
    return r;
  }
  for (int32_t g = 0; g < FMaxValGenre; ++g) {
    if (FTables[static_cast<size_t>(g)] != ACible) continue;
    // The scratch record is reused from one kind to the next: the number written before the loop
    // stays and only the kind is replaced.
    FChampGenre->TypeInfo()->EcrireOrdinal(FChampGenre->Adresse(b.Get()), g);
    for (uint32_t n : FIndexRecherche->ChercherNumeros(b.Get(), FNbChamps))
      if (n != LExclu) r.push_back(n);
  }
  return r;
}

const std::vector<uint32_t>* TReferencementParGenre::ValeursInterdites(
    const void* AEnregistrement) const {
  const int64_t g = Genre(AEnregistrement);
  if (g < 0 || g >= FMaxValGenre || FValsInterdites[static_cast<size_t>(g)].empty()) return nullptr;
  return &FValsInterdites[static_cast<size_t>(g)];
}

UString TReferencementParGenre::TexteCible() const {
  return Charger(RS_TableDuGenre) + FChampGenre->NomChamp();
}

// The entries are set to null, not erased: the position in FTables is the kind, and removing one
// would shift all the following kinds to the wrong table.
void TReferencementParGenre::OublierTable(const TXiClientServeur_* ATable) {
  for (auto& t : FTables)
    if (t == ATable) t = nullptr;
}

// A kind outside the table list is ignored without an error.
void TReferencementParGenre::AjouterValeurInterdite(int64_t AGenre, uint32_t AValeur) {
  if (AGenre >= 0 && AGenre < FMaxValGenre)
    FValsInterdites[static_cast<size_t>(AGenre)].push_back(AValeur);
}

// Each enumeration has an array over its whole range, made at its first declaration and indexed by
// the distance from Min. With Min 2 and Max 5 it has four places, and value 4 goes to place 2. A
// value out of range is ignored, and declaring a value again replaces its table.
void TAssocParGenreValeurEtTable::Declarer(const TInfoType* ATypeGenre, int64_t AValeur,
                                           TXiClientServeur_* ATable) {
  if (AValeur < ATypeGenre->Min || AValeur > ATypeGenre->Max) return;
  auto& v = FAssoc[ATypeGenre];
  if (v.empty()) v.resize(static_cast<size_t>(ATypeGenre->Max - ATypeGenre->Min + 1), nullptr);
  v[static_cast<size_t>(AValeur - ATypeGenre->Min)] = ATable;
}

TXiClientServeur_* TAssocParGenreValeurEtTable::Table(const TInfoType* ATypeGenre,
                                                      int64_t AValeur) const {
  auto it = FAssoc.find(ATypeGenre);
  if (it == FAssoc.end() || AValeur < ATypeGenre->Min) return nullptr;
  // Values under Min have been turned away just before, so the difference is not negative and a
  // single comparison with the size settles the upper bound.
  const auto i = static_cast<uint64_t>(AValeur - ATypeGenre->Min);
  return i < it->second.size() ? it->second[i] : nullptr;
}

// Returns a copy of the array, with null at the values for which no table was declared. An
// enumeration never declared gives an empty list.
std::vector<TXiClientServeur_*> TAssocParGenreValeurEtTable::Tables(
    const TInfoType* ATypeGenre) const {
  auto it = FAssoc.find(ATypeGenre);
  return it == FAssoc.end() ? std::vector<TXiClientServeur_*>() : it->second;
}

std::vector<const TInfoType*> TAssocParGenreValeurEtTable::Genres() const {
  std::vector<const TInfoType*> r;
  r.reserve(FAssoc.size());
  for (const auto& [t, v] : FAssoc) r.push_back(t);
  return r;
}

void TGestionnaireArticlesInitiaux::PreparerArticlesInitiaux(bool) {}
void TGestionnaireArticlesInitiaux::CreerArticlesInitiaux(bool) {}
void TGestionnaireArticlesInitiaux::CompleterTableVide(int32_t) {}

// ---------------------------------------------------------------------------
// TXiClientServeur_

namespace {
// The saved state of a level also carries the last Ident given, so that going back to it puts the
// Ident counter back along with the articles.
struct TEtatXiCS : TEtatXi {
  uint32_t DernierIdent = 0;
};
}  // namespace

TXiClientServeur_::TXiClientServeur_(const TDescriptionEnregistrement& ADescription)
    : TXiCourant(ADescription) {
  // A field named Ident of another type is not taken as the Ident: the rest of the code reads and
  // writes it as four bytes.
  const TInfoChamp* c = GetInfosChamps().GetInfoChamp(u"Ident");
  if (c && c->TypeInfo() == InfoType<uint32_t>()) FChampIdent = c;
}

// This work cannot be done in the constructor, where the virtual methods of the derived table
// would not yet be reached. Kind 0 means no Ident index, 1 a unique one, any other value a
// non-unique one. An imposed kind goes first: an empty copy made by CreerTableVide is built from
// the plain template class, and would otherwise lose the choice of its model.
void TXiClientServeur_::AfterConstruction() {
  TXiCourant::AfterConstruction();
  const int32_t LGenre = FGenreIndexIdentImpose >= 0 ? FGenreIndexIdentImpose : GenreIndexIdent();
  if (!FChampIdent || LGenre == 0) return;
  FIndexIdent = CreerIndexIdent(LGenre == 1);
  if (!FIndexIdent) return;
  // The Ident index comes before the indexes that derived tables declared.
  PlacerHookEnTete(FIndexIdent);
  // Searches by Ident go through the hash index.
  ActiverIndexHache(FChampIdent);
}

// The table's own references go first. One that points back to this table is thereby taken off the
// incoming list before it is freed, and the loop that follows meets only living references of
// other tables.
TXiClientServeur_::~TXiClientServeur_() {
  DetruireReferencements();
  for (TReferencement* r : FReferencementsEntrants) r->OublierTable(this);
  FReferencementsEntrants.clear();
}

// Each target holds a bare pointer to the reference, so it is withdrawn everywhere before the list
// frees it. The change mask was built from these references and goes with them.
void TXiClientServeur_::DetruireReferencements() {
  for (auto& r : FReferencements) {
    if (TXiClientServeur_* t = CibleSimple(*r)) {
      t->RetirerReferencementEntrant(r.get());
      continue;
    }
    for (TXiClientServeur_* t : r->TablesCibles()) t->RetirerReferencementEntrant(r.get());
  }
  FReferencements.clear();
  FMotsReferences.reset();
}

// Does the work of DetruireReferencements for several tables at once. Targets inside the group are
// not searched one reference at a time: their incoming lists are filtered in a single pass.
// References from tables outside the group stay in those lists, so that the destructor can still
// tell them to forget the table. The tables given must not be null.
void TXiClientServeur_::DetruireReferencementsDe(std::span<TXiClientServeur_* const> ATables) {
  for (TXiClientServeur_* t : ATables) t->FReferencesPartentEnsemble = true;
  const auto Retirer = [](TXiClientServeur_* ACible, TReferencement* AReferencement) {
    if (ACible && !ACible->FReferencesPartentEnsemble)
      ACible->RetirerReferencementEntrant(AReferencement);
  };
  for (TXiClientServeur_* t : ATables)
    for (auto& r : t->FReferencements) {
      if (TXiClientServeur_* c = CibleSimple(*r)) {
        Retirer(c, r.get());
        continue;
      }
      for (TXiClientServeur_* c : r->TablesCibles()) Retirer(c, r.get());
    }
  // Before any reference is freed: their declaring tables are asked.
  for (TXiClientServeur_* t : ATables)
    std::erase_if(t->FReferencementsEntrants, [](const TReferencement* r) {
      return r->TableDeclarante()->FReferencesPartentEnsemble;
    });
  for (TXiClientServeur_* t : ATables) {
    t->FReferencements.clear();
    t->FMotsReferences.reset();
    t->FReferencesPartentEnsemble = false;
  }
}

// Built at the first use and kept until a reference is declared or destroyed. Modifier compares
// the old and new records through this mask first, and goes through the references one by one only
// if a covered field differs. A new class of reference therefore has to be handled here, with
// every field its validity depends on.
const TMotsMasques& TXiClientServeur_::MotsReferences() {
  if (FMotsReferences) return *FMotsReferences;
  TMotsMasques m(Description().TailleEnregistrement);
  const auto Ajouter = [&](const TInfoChamp* c, size_t ATaille) {
    if (ATaille == 0) m.Abandonner();
    m.Ajouter(c->Offset(), ATaille);
  };
  for (const auto& r : FReferencements) {
    // The number is read as 4 bytes; the kind as its type's bytes.
    if (const auto* g = dynamic_cast<const TReferencementParGenre*>(r.get())) {
      Ajouter(g->Champ(), 4);
      Ajouter(g->ChampGenre(), g->ChampGenre()->TypeInfo()->TailleCpp);
    } else if (const auto* x = dynamic_cast<const TReferencementSimple*>(r.get())) {
      Ajouter(x->Champ(), 4);
    } else {
      m.Abandonner();
    }
  }
  FMotsReferences = std::move(m);
  return *FMotsReferences;
}

void TXiClientServeur_::AjouterReferencementEntrant(TReferencement* AReferencement) {
  FReferencementsEntrants.push_back(AReferencement);
}

void TXiClientServeur_::RetirerReferencementEntrant(TReferencement* AReferencement) {
  std::erase(FReferencementsEntrants, AReferencement);
}

void TXiClientServeur_::DeclarerReferencements() {}
void TXiClientServeur_::DeclarerValeursInterdites() {}

std::unique_ptr<TEtatXi> TXiClientServeur_::CreerEtatNiveau() const {
  return std::make_unique<TEtatXiCS>();
}

void TXiClientServeur_::SauverEtat(TEtatXi& AEtat) const {
  TXiCourant::SauverEtat(AEtat);
  static_cast<TEtatXiCS&>(AEtat).DernierIdent = FDernierIdent;
}

// The cast holds only for a state made by CreerEtatNiveau. If 40 was saved and the counter has
// since reached 43, it goes back to 40.
void TXiClientServeur_::AssignerEtat(const TEtatXi& AEtat) {
  TXiCourant::AssignerEtat(AEtat);
  FDernierIdent = static_cast<const TEtatXiCS&>(AEtat).DernierIdent;
}

// --- Declarations

std::vector<const TInfoChamp*> TXiClientServeur_::ChampsDeclares(UStringView ANom) const {
  std::vector<const TInfoChamp*> r = GetInfosChamps().GetChamps(ANom);
  // One field not found among those of a name with [*] refuses the whole name.
  if (r.empty() || std::find(r.begin(), r.end(), nullptr) != r.end())
    throw Exception(Charger(RS_ReferenceChampInvalide) + UString(ANom));
  return r;
}

void TXiClientServeur_::DeclarerReferences(const std::vector<UString>& AChamps,
                                           TXiClientServeur_* ACible, bool ANilAccepte,
                                           bool AParIdent) {
  const auto Declarer = [&](const TInfoChamp* c) {
    auto r = std::make_unique<TReferencementSimple>(this, c, ACible, ANilAccepte, AParIdent);
    // The targets are given the address of the object before it moves into the list. Only the
    // owning pointer moves, so that address stays good.
    r->Enregistrer();
    FReferencements.push_back(std::move(r));
    FMotsReferences.reset();
  };
  for (const UString& n : AChamps) {
    // A plain name is one field, found without the list of ChampsDeclares.
    if (n.find(u"[*]") != UString::npos) {
      for (const TInfoChamp* c : ChampsDeclares(n)) Declarer(c);
      continue;
    }
    const TInfoChamp* c = GetInfosChamps().GetInfoChamp(n);
    if (!c) throw Exception(Charger(RS_ReferenceChampInvalide) + n);
    Declarer(c);
  }
}

void TXiClientServeur_::DeclarerReference(const std::vector<UString>& AChamps,
                                          TXiClientServeur_* ACible, bool ANilAccepte) {
  DeclarerReferences(AChamps, ACible, ANilAccepte, false);
}

void TXiClientServeur_::DeclarerReferenceParIdent(const std::vector<UString>& AChamps,
                                                  TXiClientServeur_* ACible, bool ANilAccepte) {
  DeclarerReferences(AChamps, ACible, ANilAccepte, true);
}

// The tables of the kinds are copied from the association at the time of the call. A table
// associated later is not seen by this reference, so the association must be filled before the
// references are declared.
void TXiClientServeur_::DeclarerReferenceParGenre(const TInfoType* ATypeGenre, bool AParIdent,
                                                  bool ANilAccepte, UStringView AChampGenre,
                                                  const std::vector<UString>& AChamps) {
  const TInfoChamp* g = GetInfosChamps().GetInfoChamp(AChampGenre);
  if (!g) throw Exception(Charger(RS_ReferenceChampInvalide) + UString(AChampGenre));
  std::vector<TXiClientServeur_*> LTables =
      FAssocGenre ? FAssocGenre->Tables(ATypeGenre) : std::vector<TXiClientServeur_*>();
  for (const UString& n : AChamps) {
    for (const TInfoChamp* c : ChampsDeclares(n)) {
      auto r = std::make_unique<TReferencementParGenre>(this, c, g, ATypeGenre, LTables,
                                                        ANilAccepte, AParIdent);
      r->Enregistrer();
      FReferencements.push_back(std::move(r));
      FMotsReferences.reset();
    }
  }
}

// Fields are compared by the address of their description. If a field carries several references,
// the first one declared is returned; if it has none, an exception is raised.
TImplReferencement* TXiClientServeur_::ReferenceSurChamp(UStringView AChamp) const {
  const TInfoChamp* c = GetInfosChamps().GetInfoChamp(AChamp);
  if (!c) throw Exception(Charger(RS_ReferenceChampInvalide) + UString(AChamp));
  for (const auto& r : FReferencements) {
    auto* i = static_cast<TImplReferencement*>(r.get());
    if (i->Champ() == c) return i;
  }
  throw Exception(Charger(RS_ReferencementNonDeclare) + UString(AChamp));
}

// On a reference by kind the value is forbidden under every kind. It is an article number, as
// EstValide compares it, even if the field holds an Ident.
void TXiClientServeur_::AjouterValeurInterdite(UStringView AChamp, uint32_t AValeur) {
  TImplReferencement* r = ReferenceSurChamp(AChamp);
  if (auto* s = dynamic_cast<TReferencementSimple*>(r)) {
    s->AjouterValeurInterdite(AValeur);
  } else if (auto* g = dynamic_cast<TReferencementParGenre*>(r)) {
    for (int32_t v = 0; v < g->NbGenres(); ++v) g->AjouterValeurInterdite(v, AValeur);
  }
}

// Does nothing on a simple reference, which has no kind.
void TXiClientServeur_::AjouterValeurInterditeParGenre(UStringView AChamp, int64_t AGenre,
                                                       uint32_t AValeur) {
  TImplReferencement* r = ReferenceSurChamp(AChamp);
  if (auto* g = dynamic_cast<TReferencementParGenre*>(r))
    g->AjouterValeurInterdite(AGenre, AValeur);
}

// --- Checked operations

std::vector<const TReferencement*> TXiClientServeur_::ListeReferencesInvalides(
    const void* AEnregistrement) const {
  std::vector<const TReferencement*> r;
  for (const auto& x : FReferencements)
    if (!x->EstValide(AEnregistrement)) r.push_back(x.get());
  return r;
}

void TXiClientServeur_::VerifierReferences(
    const std::vector<const TReferencement*>& AInvalides) const {
  if (!AInvalides.empty()) throw EExceptionReferencementInvalide(AInvalides);
}

// The references are checked before an Ident is drawn, so a refused record uses none up. With a
// delegate, the rest of the creation, Ident included, is left to it. Otherwise the new Ident is
// written into the caller's own record, where it can be read afterwards.
uint32_t TXiClientServeur_::CreerArticle(void* AEnregistrement) {
  VerifierReferences(ListeReferencesInvalides(AEnregistrement));
  if (FPersistance) return FPersistance->CreerArticle(AEnregistrement);
  // The index is tested, not the field: a table that has an Ident field but chose no index keeps
  // the value the caller put there.
  if (FIndexIdent) EcrireCardinal(FChampIdent->Adresse(AEnregistrement), IdentProchain());
  const uint32_t n = DoCreer(AEnregistrement);
  if (n == 0) {
    if (FIndexIdent) --FDernierIdent;  // the value is given back
    throw EExceptionCreationImpossible(this);
  }
  return n;
}

// AEnregistrement has to be a separate copy. If the stored record itself were edited and passed,
// old and new would compare equal and no check would see the change. A reference that was already
// invalid and has not changed does not block the modification.
bool TXiClientServeur_::Modifier(uint32_t ANumero, void* AEnregistrement) {
  const void* LAncien = Enregistrement(ANumero);
  if (!LAncien) throw EExceptionArticleInexistant(this, ANumero);
  // Only the references whose fields changed are checked again.
  std::vector<const TReferencement*> LInvalides;
  if (MotsReferences().Differents(LAncien, AEnregistrement))
    for (const auto& x : FReferencements)
      if (!x->MemeReference(LAncien, AEnregistrement) && !x->EstValide(AEnregistrement))
        LInvalides.push_back(x.get());
  VerifierReferences(LInvalides);
  // Compared before the delegate is called, so a changed Ident is refused on both paths.
  if (FChampIdent && LireCardinal(FChampIdent->Adresse(LAncien)) !=
                         LireCardinal(FChampIdent->Adresse(AEnregistrement)))
    throw EExceptionModificationIdent(Charger(RS_ModificationChampProtege) + u" (ident)");
  // A local article is never handed to the delegate: nothing of it is journalled.
  if (FPersistance && !EstNumeroLocal(ANumero))
    return FPersistance->ModifierArticle(ANumero, AEnregistrement);
  if (!DoModifier(ANumero, AEnregistrement))
    throw EExceptionModificationImpossible(Charger(RS_ModificationImpossible));
  return true;
}

bool TXiClientServeur_::Supprimer(uint32_t ANumero) {
  // A number that is no article is reported as such below.
  if (ANumero && ArticleExiste(ANumero)) {
    // An article that refers only to itself can be deleted; any other referring row, even in the
    // same table, stops the deletion before anything is changed.
    for (const TReferencement* r : FReferencementsEntrants)
      if (!r->ListeNumerosReferencant(this, ANumero, true).empty())
        throw EExceptionReferencementArticleSurSuppression(this, ANumero);
  }
  if (FPersistance && !EstNumeroLocal(ANumero)) return FPersistance->SupprimerArticle(ANumero);
  if (!DoSupprimer(ANumero)) {
    // The failed deletion does not say why: if the article is still there it was refused,
    // otherwise the number was wrong.
    if (ArticleExiste(ANumero))
      throw EExceptionSuppressionImpossible(Charger(RS_SuppressionImpossible));
    throw EExceptionArticleInexistant(this, ANumero);
  }
  return true;
}

// --- Local variants

uint32_t TXiClientServeur_::CreerArticleLocal(void* AEnregistrement) {
  VerifierReferences(ListeReferencesInvalides(AEnregistrement));
  // The local Ident comes from the local numbering and leaves FDernierIdent alone, so there is
  // nothing to give back if the creation fails. Unlike in CreerArticle, it is written as soon as
  // the field exists, with or without an index.
  if (FChampIdent) EcrireCardinal(FChampIdent->Adresse(AEnregistrement), ProchainNumeroLocal());
  const uint32_t n = DoCreerLocal(AEnregistrement);
  if (n == 0) throw EExceptionCreationImpossible(this);
  return n;
}

// Makes the same checks as Modifier, but writes directly with DoModifier even when a delegate is
// set.
bool TXiClientServeur_::ModifierLocal(uint32_t ANumero, void* AEnregistrement) {
  const void* LAncien = Enregistrement(ANumero);
  if (!LAncien) throw EExceptionArticleInexistant(this, ANumero);
  // Only the references whose fields changed are checked again.
  std::vector<const TReferencement*> LInvalides;
  if (MotsReferences().Differents(LAncien, AEnregistrement))
    for (const auto& x : FReferencements)
      if (!x->MemeReference(LAncien, AEnregistrement) && !x->EstValide(AEnregistrement))
        LInvalides.push_back(x.get());
  VerifierReferences(LInvalides);
  if (FChampIdent && LireCardinal(FChampIdent->Adresse(LAncien)) !=
                         LireCardinal(FChampIdent->Adresse(AEnregistrement)))
    throw EExceptionModificationIdent(Charger(RS_ModificationChampProtege) + u" (ident)");
  if (!DoModifier(ANumero, AEnregistrement))
    throw EExceptionModificationImpossible(Charger(RS_ModificationImpossible));
  return true;
}

// A number that is not local is refused like an absent one, even if the article exists, because
// this path does not go through the delegate.
bool TXiClientServeur_::SupprimerLocal(uint32_t ANumero) {
  if (!EstNumeroLocal(ANumero) || !ArticleExiste(ANumero))
    throw EExceptionArticleInexistant(this, ANumero);
  for (const TReferencement* r : FReferencementsEntrants)
    if (!r->ListeNumerosReferencant(this, ANumero, true).empty())
      throw EExceptionReferencementArticleSurSuppression(this, ANumero);
  if (!DoSupprimer(ANumero))
    throw EExceptionSuppressionImpossible(Charger(RS_SuppressionImpossible));
  return true;
}

// --- Ident

uint32_t TXiClientServeur_::GetIdent(uint32_t ANumero) const {
  // 0 stands for "no Ident", both here and for an absent article, and callers such as
  // ListeNumerosReferencant rely on it.
  if (!FIndexIdent) return 0;
  const void* r = Enregistrement(ANumero);
  return r ? LireCardinal(FChampIdent->Adresse(r)) : 0;
}

uint32_t TXiClientServeur_::GetIdentExistant(uint32_t ANumero) const {
  // Number 0 is let through as the null reference and gives Ident 0.
  if (ANumero && !ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
  return GetIdent(ANumero);
}

uint32_t TXiClientServeur_::GetNumeroParIdent(uint32_t AIdent) const {
  if (!FIndexIdent) return 0;
  // The hash index holds every article: it answers as the Ident index does
  // (the lowest number with the Ident) while that index takes every record.
  if (FIndexIdent->EstUniforme()) return ChercherParIndexHache(AIdent);
  // The general path, for an index that leaves records out: a scratch record carrying the Ident is
  // looked up in the index itself, so only the records it holds can be found. The const_cast is
  // there because the buffer takes a non-const table.
  TBufferTmp b(const_cast<TXiClientServeur_*>(this));
  EcrireCardinal(FChampIdent->Adresse(b.Get()), AIdent);
  return FIndexIdent->Chercher(b.Get(), 0);
}

uint32_t TXiClientServeur_::GetNumeroParIdentExistant(uint32_t AIdent) const {
  const uint32_t n = GetNumeroParIdent(AIdent);
  // Ident 0 gives 0 without an error. For an unknown Ident the exception carries number 0, since
  // no article number is known.
  if (AIdent && !n) throw EExceptionArticleInexistant(this, 0);
  return n;
}

// --- Reference queries

bool TXiClientServeur_::EstReference(uint32_t ANumero) const {
  for (const TReferencement* r : FReferencementsEntrants)
    if (!r->ListeNumerosReferencant(this, ANumero, true).empty()) return true;
  return false;
}

namespace {
const TXiClientServeur_* Declarant(const TReferencement* r) {
  // The cast rests on incoming references being registered by TImplReferencement::Enregistrer,
  // which passes itself.
  return static_cast<const TImplReferencement*>(r)->Owner();
}
}  // namespace

bool TXiClientServeur_::EstReferenceParTable(uint32_t ANumero,
                                             const TXiClientServeur_* ATable) const {
  for (const TReferencement* r : FReferencementsEntrants)
    if (Declarant(r) == ATable && !r->ListeNumerosReferencant(this, ANumero, true).empty())
      return true;
  return false;
}

// The declaring table is tested first because it costs less than the index search. An empty list
// of tables gives false.
bool TXiClientServeur_::EstReferenceParTables(
    uint32_t ANumero, std::span<const TXiClientServeur_* const> ATables) const {
  for (const TReferencement* r : FReferencementsEntrants)
    if (std::find(ATables.begin(), ATables.end(), Declarant(r)) != ATables.end() &&
        !r->ListeNumerosReferencant(this, ANumero, true).empty())
      return true;
  return false;
}

// The complement of EstReferenceParTables, not its negation: an article referenced from inside and
// outside the list gets true from both. With an empty list it answers as EstReference does.
bool TXiClientServeur_::EstReferenceHorsTables(
    uint32_t ANumero, std::span<const TXiClientServeur_* const> ATables) const {
  for (const TReferencement* r : FReferencementsEntrants)
    if (std::find(ATables.begin(), ATables.end(), Declarant(r)) == ATables.end() &&
        !r->ListeNumerosReferencant(this, ANumero, true).empty())
      return true;
  return false;
}

// Counts references, not rows: a row that holds the article in two fields counts twice, whereas
// ListeReferencants would list it once.
int32_t TXiClientServeur_::NbReferencements(uint32_t ANumero) const {
  size_t n = 0;
  for (const TReferencement* r : FReferencementsEntrants)
    n += r->ListeNumerosReferencant(this, ANumero, true).size();
  return static_cast<int32_t>(n);
}

std::vector<uint32_t> TXiClientServeur_::ListeReferencants(uint32_t ANumero,
                                                           const TXiClientServeur_* ATable) const {
  std::vector<uint32_t> l;
  for (const TReferencement* r : FReferencementsEntrants) {
    if (Declarant(r) != ATable) continue;
    auto v = r->ListeNumerosReferencant(this, ANumero, true);
    l.insert(l.end(), v.begin(), v.end());
  }
  // A row can be found through several fields of the same table. Lists {4, 9} and {4} are merged
  // into {4, 9}, and the sort is what allows unique to remove the repeats.
  std::sort(l.begin(), l.end());
  l.erase(std::unique(l.begin(), l.end()), l.end());
  return l;
}

// --- Idents by number for the length of a write

namespace {

// A table held by an open scope, its array made at the first look-up.
struct TIdentsTable {
  // A table without articles has an empty array even once filled, so this flag, not the size,
  // tells whether the work is done.
  bool Fait = false;
  std::vector<uint32_t> Idents;  // [number - 1]
};

std::mutex GGardeIdents;
// Under GGardeIdents; the elements keep their place when others come.
std::unordered_map<const TXiClientServeur_*, TIdentsTable> GIdentsTables;
// Changed at each scope's opening and closing: a thread's own memo of
// arrays is valid while it holds the same value.
std::atomic<uint64_t> GGenerationIdents{0};
std::atomic<int32_t> GPorteesIdents{0};

// A table's array as a thread last found it (Taille 0: not held).
struct TIdentsVus {
  const TXiClientServeur_* Table = nullptr;
  const uint32_t* Idents = nullptr;
  size_t Taille = 0;
};

// A thread's memo of the tables it looked up, valid while the generation is
// the same: open addressing from a table's place by its address, over more
// places than a base has tables, so that the tables of one record's
// references do not put one another out (each miss locks the scopes).
struct TMemoIdents {
  static constexpr unsigned KBitsPlaces = 9;
  static constexpr size_t KMasque = (size_t{1} << KBitsPlaces) - 1;
  // Places looked at from a table's own before it takes that one over.
  static constexpr size_t KSondes = 8;
  // The shared counter starts at 0 and moves by one, so this highest value cannot match it in
  // practice: a new memo is always seen as out of date.
  uint64_t Generation = ~uint64_t{0};
  std::array<TIdentsVus, size_t{1} << KBitsPlaces> Places{};
  // Objects are aligned, so the low bits of their addresses hardly vary. The multiplication
  // spreads the address upwards and the top nine bits are kept, which gives a place from 0 to 511.
  static size_t Place(const TXiClientServeur_* ATable) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(ATable) * 0x9E3779B97F4A7C15ull) >>
                               (64 - KBitsPlaces));
  }
};
thread_local TMemoIdents TLMemoIdents;

// The table's array, made at the first look-up of its scope.
TIdentsVus ChercherIdents(const TXiClientServeur_* ATable) {
  // The array is also filled under the lock, so that two threads do not build it at once; the
  // others wait, then find it ready.
  const std::lock_guard LVerrou(GGardeIdents);
  auto i = GIdentsTables.find(ATable);
  if (i == GIdentsTables.end()) return {ATable, nullptr, 0};
  TIdentsTable& e = i->second;
  if (!e.Fait) {
    // Numbers start at 1, so number n goes to place n - 1. If the end is at 6, five places are
    // made, and a number without an article keeps 0. The Ident values are those of this first
    // look-up: a later change to the table is not seen while the scope is open.
    e.Idents.assign(*ATable->end() - 1, 0);
    for (const uint32_t n : *ATable) e.Idents[n - 1] = ATable->GetIdent(n);
    e.Fait = true;
  }
  return {ATable, e.Idents.data(), e.Idents.size()};
}

}  // namespace

// A table already held by an open scope is not inserted again and does not enter FTables, so
// closing an inner scope leaves it in place. The scope that inserted it must be the last to close.
TIdentsEcriture::TIdentsEcriture(const std::vector<TXiClientServeur_*>& ATables) {
  const std::lock_guard LVerrou(GGardeIdents);
  for (const TXiClientServeur_* t : ATables)
    if (t && GIdentsTables.try_emplace(t).second) FTables.push_back(t);
  GPorteesIdents.fetch_add(1, std::memory_order_relaxed);
  // Moved after the map has been updated. Threads that read the new value then drop their memos
  // and look their tables up again.
  GGenerationIdents.fetch_add(1, std::memory_order_release);
}

// Frees the arrays to which the memos of other threads may still point. Those threads must have
// finished their look-ups before the scope closes, as the generation is compared only before an
// array is read.
TIdentsEcriture::~TIdentsEcriture() {
  const std::lock_guard LVerrou(GGardeIdents);
  for (const TXiClientServeur_* t : FTables) GIdentsTables.erase(t);
  GPorteesIdents.fetch_sub(1, std::memory_order_relaxed);
  GGenerationIdents.fetch_add(1, std::memory_order_release);
}

namespace {

// IdentEcrit past its memo: the table's array found and kept, or the Ident
// read from its record. Apart, so that the look-up in the memo saves no
// registers of its own.
[[gnu::noinline]] uint32_t IdentEcritHorsMemo(const TXiClientServeur_* ATable, uint32_t ANumero) {
  // With no scope open, which is the case outside writes, the memo and the lock are both left
  // alone.
  if (GPorteesIdents.load(std::memory_order_relaxed) == 0) return ATable->GetIdent(ANumero);
  TMemoIdents& m = TLMemoIdents;
  const uint64_t g = GGenerationIdents.load(std::memory_order_acquire);
  // Every place is emptied together: arrays found under another generation may have been freed
  // since.
  if (m.Generation != g) m = TMemoIdents{.Generation = g};
  // The table's place, else the first free one after it, else its own.
  const size_t LPlace = TMemoIdents::Place(ATable);
  TIdentsVus* p = &m.Places[LPlace];
  for (size_t k = 0; k < TMemoIdents::KSondes; ++k) {
    // The mask makes the probe wrap round: from place 510 it goes on to 511, 0, 1 and so on, eight
    // places in all. If other tables hold all eight, p still points to the table's own place,
    // which is overwritten.
    TIdentsVus& s = m.Places[(LPlace + k) & TMemoIdents::KMasque];
    if (s.Table == ATable || !s.Table) {
      p = &s;
      break;
    }
  }
  TIdentsVus& v = *p;
  if (v.Table != ATable) {
    // A table that no scope holds is kept as well, with size 0. Its next look-ups then go to the
    // record without taking the lock again.
    const TIdentsVus LTrouves = ChercherIdents(ATable);
    // A scope opened or closed meanwhile: not kept.
    if (GGenerationIdents.load(std::memory_order_acquire) != g) {
      // The array just found may belong to a scope already closed, so it is not read either. The
      // memo is marked out of date and the Ident comes from the record.
      m.Generation = ~uint64_t{0};
      return ATable->GetIdent(ANumero);
    }
    v = LTrouves;
  }
  // Local numbers and those past the last article: read as ever.
  if (ANumero - 1 >= v.Taille) return ATable->GetIdent(ANumero);
  // The number is between 1 and Taille here: 0 minus 1 wraps to 4294967295 in the unsigned test
  // above and has already gone to GetIdent.
  return v.Idents[ANumero - 1];
}

}  // namespace

uint32_t IdentEcrit(const TXiClientServeur_* ATable, uint32_t ANumero) {
  // A memo of this generation that holds the table and the number: the
  // Ident from its array. An array is kept only when the generation did not
  // move between its look-up and its keeping, so while it stays the same
  // the scope that held the table is still open: no count of scopes needed.
  const TMemoIdents& m = TLMemoIdents;
  if (m.Generation == GGenerationIdents.load(std::memory_order_acquire)) {
    // Only the table's own place is looked at, to keep this path short. A table that was moved to
    // a later place goes through IdentEcritHorsMemo, which finds it there without taking the lock.
    const TIdentsVus& v = m.Places[TMemoIdents::Place(ATable)];
    if (v.Table == ATable && ANumero - 1 < v.Taille) return v.Idents[ANumero - 1];
  }
  return IdentEcritHorsMemo(ATable, ANumero);
}

}  // namespace tessaron
