// The stored form of the base's information, with the translation of the
// older operation codes of its journal.
#include "school/forms/settings/FormesScoInformationBase.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/NetXi.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"
#include "school/interfaces/people/ServiceSco_FonctionProf.h"
#include "school/interfaces/people/ServiceSco_Grade.h"
#include "school/interfaces/structure/ServiceSco_GenreEtablissement.h"
#include "school/model/settings/TableSco_InformationBase.h"

namespace tessaron {

// ============================== INFORMATIONBASE =============================

const std::vector<TypeInfoBaseOperation>& TableOperationsInfoBase(const TInfoType* AAncienne) {
  static std::mutex LVerrou;
  // The key is the descriptor's address, so each older enumeration gets its own table. Entries are
  // not erased or altered after insertion, and unordered_map keeps references to its elements
  // valid through rehashing, so the returned reference can be read after the lock is released.
  static std::unordered_map<const TInfoType*, std::vector<TypeInfoBaseOperation>> LTables;
  const std::lock_guard LGarde(LVerrou);
  auto i = LTables.find(AAncienne);
  if (i != LTables.end()) return i->second;
  std::vector<TypeInfoBaseOperation> t;
  const TInfoType* LCourante = InfoType<TypeInfoBaseOperation>();
  // One element is pushed for each name, translatable or not, so that a position in the table
  // stays equal to the older code. This relies on the names being listed in code order.
  for (const UString& LNom : AAncienne->NomsEnumeration) {
    // The name after the prefix: AIBO_, BIBO_, CIBO_ -> IBO_.
    const size_t p = LNom.find(u'_');
    // substr keeps the underscore: in "CIBO_ImportMoyenne" p is 4, which leaves "_ImportMoyenne"
    // and looks up "IBO_ImportMoyenne". A negative k stands for a name without an underscore as
    // well as for one not found.
    const int k = p == UString::npos ? -1 : LCourante->IndiceEnumeration(u"IBO" + LNom.substr(p));
    t.push_back(k < 0 ? IBO_NonDefini : static_cast<TypeInfoBaseOperation>(k));
  }
  return LTables.emplace(AAncienne, std::move(t)).first->second;
}

TypeInfoBaseOperation OperationInfoBaseDepuisAncienne(const TInfoType* AAncienne, int64_t AValeur) {
  const auto& t = TableOperationsInfoBase(AAncienne);
  // Negative values must be stopped before the cast to size_t, which would turn them into huge
  // indexes. With the 80 names of the CIBO_ enumeration, 79 is translated and 80 gives
  // IBO_NonDefini.
  if (AValeur < 0 || AValeur >= static_cast<int64_t>(t.size())) return IBO_NonDefini;
  return t[static_cast<size_t>(AValeur)];
}

namespace formes_eg {

// The application's kind and country, stored as bytes: a value out of
// range is an error of the article and leaves the field's value.
template <class TApplication>
void ApplicationDepuisNet(TNetXi& f, const TApplication& s, TypeInfoBaseApplication& m,
                          IPtr<IErreur>& e) {
  // Version is left to the callers, because its type is not the same in the current and the older
  // records.
  m.IDNomProduit = s.IDNomProduit;
  OrdinalVersEnum(f, s.TypeAppli, m.TypeAppli, u"TypeAppli", e);
  OrdinalVersEnum(f, s.PaysDistribution, m.PaysDistribution, u"PaysDistribution", e);
  m.TitreApplication = s.TitreApplication;
}

TypeInfoBaseVersion VersionAvant24(const TypeInfoBaseVersionAvant24& v) {
  return {v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease};
}

// The older records: the application names dropped, the operation code
// translated by name.
template <class TNet>
void InformationBaseAvant24(TNetXi& f, const TNet& s, const TInfoType* AOperations,
                            TypeInformationBase& m, IPtr<IErreur>& e) {
  // The generic step has reported the codes that no enumeration holds.
  const int64_t o = s.Operation;
  // Reports only the gap between the two enumerations. A file below 22 has codes 0 to 68, so a
  // stored 70 is reported here if the current enumeration reaches 70; a code above the current
  // maximum is skipped, which avoids a second error for the same field.
  if (o > AOperations->Max && o <= InfoType<TypeInfoBaseOperation>()->Max)
    f.ErreurConversionLecture(e, TexteValeurHorsLimites(u"Operation", o));
  // The raw older number must not stay in the model, since the same number can name another
  // operation today; an unknown code ends as IBO_NonDefini.
  m.Operation = OperationInfoBaseDepuisAncienne(AOperations, o);
  m.ApplicationInfo.Version = VersionAvant24(s.ApplicationInfo.Version);
  ApplicationDepuisNet(f, s.ApplicationInfo, m.ApplicationInfo, e);
  m.BaseInfo = VersionAvant24(s.BaseInfo);
}

}  // namespace formes_eg

void TNetInformationBase::DeclarerReferences(std::vector<TReferenceStockee>&) {}
void TNetInformationBase::ApresConversionDepuisNet(const TypeNetInformationBase& s,
                                                   TypeInformationBase& m, IPtr<IErreur>& e,
                                                   int32_t) {
  m.ApplicationInfo.Version = s.ApplicationInfo.Version;
  formes_eg::ApplicationDepuisNet(*this, s.ApplicationInfo, m.ApplicationInfo, e);
}
void TNetInformationBase::ApresConversionVersNet(const TypeInformationBase& m,
                                                 TypeNetInformationBase& s, IPtr<IErreur>&,
                                                 uint32_t, int32_t) {
  // Version has the same type on both sides and is copied whole; the two enumerations go back to
  // their one-byte ordinals, so their values must stay below 256.
  s.ApplicationInfo.Version = m.ApplicationInfo.Version;
  s.ApplicationInfo.IDNomProduit = m.ApplicationInfo.IDNomProduit;
  s.ApplicationInfo.TypeAppli = m.ApplicationInfo.TypeAppli;
  s.ApplicationInfo.PaysDistribution = m.ApplicationInfo.PaysDistribution;
  s.ApplicationInfo.TitreApplication = m.ApplicationInfo.TitreApplication;
}

// The older forms differ only in their record and operation enumeration. The macro defines no
// ApresConversionVersNet, unlike the current form.
#define TS_INFORMATIONBASE_AVANT(NomForme, TNet, Operations)                                       \
  void NomForme::DeclarerReferences(std::vector<TReferenceStockee>&) {}                            \
  void NomForme::ApresConversionDepuisNet(const TNet& s, TypeInformationBase& m, IPtr<IErreur>& e, \
                                          int32_t) {                                               \
    formes_eg::InformationBaseAvant24(*this, s, InfoType<Operations>(), m, e);                     \
  }
// Each record must be paired with the enumeration of its own period. A wrong pairing would still
// compile, since Operation is a plain byte everywhere, but code 33 would then change from
// ImportKIVAffectationEleve to ImportKIVMajProf.
TS_INFORMATIONBASE_AVANT(TNetInformationBaseScoAvant24, TypeNetInformationBaseScoAvant24,
                         TypeInfoBaseOperationScoAvant24)
TS_INFORMATIONBASE_AVANT(TNetInformationBaseScoAvant23, TypeNetInformationBaseScoAvant23,
                         TypeInfoBaseOperationScoAvant23)
TS_INFORMATIONBASE_AVANT(TNetInformationBaseScoAvant22, TypeNetInformationBaseScoAvant22,
                         TypeInfoBaseOperationScoAvant22)
#undef TS_INFORMATIONBASE_AVANT

// =============================== Declarations ==============================

const TDeclarationTableStockee& DeclarationInformationBase() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"INFORMATIONBASE";
    r.ClasseTable = &TXiInformationBase::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetInformationBase>;
    // Each version is the exclusive upper bound of its form, in ascending order: a file at 22 is
    // past the first bound and takes the Avant23 form, one at 23 takes Avant24, and from 24 on the
    // current form applies.
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetInformationBaseScoAvant22>},
                         {TypeVersion{23}, &ConstruireForme<TNetInformationBaseScoAvant23>},
                         {TypeVersion{24}, &ConstruireForme<TNetInformationBaseScoAvant24>}};
    r.Depuis = formes_eg::Depuis(TypeVersion{20, 0, 0, 0}, TypeVersion());
    return r;
  }();
  return d;
}

void AjouterDeclarationsInformationBase(TListeDeclarationsTables& AListe) {
  // The list receives the address of a function-local static, not a copy. Nothing checks for
  // duplicates, so a second call appends the same pointer again.
  AListe.push_back(&DeclarationInformationBase());
}

}  // namespace tessaron
