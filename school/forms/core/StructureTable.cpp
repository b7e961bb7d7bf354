// The SQL description of a stored table.
#include "school/forms/core/StructureTable.h"

#include <string>

#include "foundation/noyau/Exceptions.h"
#include "valeurs/Domaine.h"

namespace tessaron {

namespace {

// 64 bits hold any int32_t or uint32_t, so signed and unsigned columns share this helper.
UString Decimal(int64_t AValeur) {
  return DepuisUtf8(std::to_string(AValeur));
}

// Every occurrence of ADe in AValeur replaced by AVers.
UString Remplacer(const UString& AValeur, UStringView ADe, UStringView AVers) {
  UString r;
  r.reserve(AValeur.size());
  size_t i = 0;
  // The scan resumes after the match in the source and never rereads inserted text, so doubling a
  // quote ends. ADe must not be empty, or i would stop advancing.
  for (size_t j; (j = AValeur.find(ADe, i)) != UString::npos; i = j + ADe.size()) {
    r.append(AValeur, i, j - i);
    r.append(AVers);
  }
  r.append(AValeur, i, UString::npos);
  return r;
}

}  // namespace

UString TStructureChamp::GetDeclaration() const {
  UString r = DeclarationType();
  if (FNullInterdit) r += u" NOT NULL";
  return r;
}

// --- Strings.

UString TStructureChampChaine::DeclarationType() const {
  return u"VARCHAR (" + Decimal(FTaille) + u")";
}

void TStructureChampChaine::SetValeur(const UString& AValeur) {
  // Sizes count UTF-16 units; a size of 0 or less keeps nothing. With FTaille 3, "ab" plus a
  // surrogate pair has 4 units: n is 3, unit 2 is a high surrogate, so n drops to 2 and "ab" is
  // kept.
  size_t n = FTaille > 0 ? std::min(AValeur.size(), static_cast<size_t>(FTaille)) : 0;
  // A cut never splits a surrogate pair.
  if (n > 0 && n < AValeur.size() && AValeur[n - 1] >= 0xD800 && AValeur[n - 1] <= 0xDBFF) --n;
  FValeurChaine = AValeur.substr(0, n);
  // Done at assignment, so the dialect must be set before the value. Two units replace two, so the
  // text still fits FTaille.
  if (FormatSQL() == FSSQL_Oracle) FValeurChaine = Remplacer(FValeurChaine, u"\r\n", u"\\n");
}

UString TStructureChampChaine::GetValeur() const {
  UString v = FValeurChaine;
  // Works on a copy, so repeated calls give the same literal. For MySQL, L'a\b becomes 'L''a\\b'.
  if (FormatSQL() == FSSQL_MySQL) v = Remplacer(v, u"\\", u"\\\\");
  return u"'" + Remplacer(v, u"'", u"''") + u"'";
}

std::unique_ptr<TStructureChamp> TStructureChampChaine::CopieVide() const {
  auto c = std::make_unique<TStructureChampChaine>(Nom(), FTaille, NullInterdit());
  // The constructor leaves FSSQL_Aucun; without this line a row's strings would miss their
  // dialect's replacements.
  c->SetFormatSQL(FormatSQL());
  return c;
}

// --- Numbers.

UString TStructureChampCardinal::DeclarationType() const {
  return FormatSQL() == FSSQL_MySQL ? u"INTEGER UNSIGNED" : u"INTEGER";
}

UString TStructureChampCardinal::GetValeur() const {
  return Decimal(FValeur);
}

std::unique_ptr<TStructureChamp> TStructureChampCardinal::CopieVide() const {
  auto c = std::make_unique<TStructureChampCardinal>(Nom(), NullInterdit());
  c->SetFormatSQL(FormatSQL());
  return c;
}

UString TStructureChampInteger::GetValeur() const {
  return Decimal(FValeur);
}

std::unique_ptr<TStructureChamp> TStructureChampInteger::CopieVide() const {
  auto c = std::make_unique<TStructureChampInteger>(Nom(), NullInterdit());
  c->SetFormatSQL(FormatSQL());
  return c;
}

// --- Indexes and table.

const TStructureChamp* TStructureIndex::GetChamp(int32_t AIndex) const {
  // Tested before the cast to size_t, which would turn -1 into a huge position.
  if (AIndex < 0 || AIndex >= NombreChamps())
    throw EListError(u"Index de champ hors limites (" + Decimal(AIndex) + u")");
  return FChamps[static_cast<size_t>(AIndex)];
}

TStructureChamp* TStructureTable::AjouterChamp(std::unique_ptr<TStructureChamp> AChamp) {
  // Checked before the move, so a refused column leaves the table unchanged.
  if (ChampParNom(AChamp->Nom()))
    throw EInvalidOperation(u"Champ " + AChamp->Nom() + u" déjà déclaré dans " + Nom);
  AChamp->SetFormatSQL(FFormat);
  FChamps.push_back(std::move(AChamp));
  // The column lives on the heap, so this address stays valid as FChamps grows, and indexes may
  // hold it while the table lives.
  return FChamps.back().get();
}

TStructureIndex* TStructureTable::AjouterIndex(std::unique_ptr<TStructureIndex> AIndex) {
  FIndex.push_back(std::move(AIndex));
  return FIndex.back().get();
}

void TStructureTable::DefinirContraintePK(std::unique_ptr<TStructureContraintePK> AContrainte) {
  // Destroys the former key, so pointers got earlier from ContraintePK dangle; a null argument
  // leaves no key.
  FPK = std::move(AContrainte);
}

const TStructureChamp* TStructureTable::GetChamp(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= NombreChamps())
    throw EListError(u"Index de champ hors limites (" + Decimal(AIndex) + u")");
  return FChamps[static_cast<size_t>(AIndex)].get();
}

const TStructureChamp* TStructureTable::ChampParNom(const UString& ANom) const {
  for (const auto& c : FChamps)
    if (c->Nom() == ANom) return c.get();
  return nullptr;
}

const TStructureIndex* TStructureTable::GetIndex(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= NombreIndex())
    throw EListError(u"Index hors limites (" + Decimal(AIndex) + u")");
  return FIndex[static_cast<size_t>(AIndex)].get();
}

TStructureLigne::TStructureLigne(const TStructureTable& ATable) {
  // Copies the columns as they stand now, in table order; those added to the table later do not
  // reach the row.
  for (int32_t i = 0; i < ATable.NombreChamps(); ++i)
    FChamps.push_back(ATable.GetChamp(i)->CopieVide());
}

TStructureChamp* TStructureLigne::GetChamp(const UString& ANom) const {
  for (const auto& c : FChamps)
    if (c->Nom() == ANom) return c.get();
  return nullptr;
}

}  // namespace tessaron
