/*
 * Carries a whole table record as a service parameter. In memory, a record is built, copied and
 * cleared through the table's record description; on the wire, it is written and read by the
 * stored table. That stored table is the table's persistence delegate, looked up at first need and
 * then kept, or set directly by Deserialiser from the name it reads. A serialiser read from a
 * stream has no local type until LierALaPlaceDe accepts a parameter of the same size and
 * LierTypeLocal records its type.
 */
#include "service/base/SerialisateurArticle.h"

#include <new>

#include "database/NetXi.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "service/application/Ressources.h"
#include "service/base/ContexteSerialisationNetBase.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

namespace {

// One record of a table's type, constructed and destroyed by the table's
// description.
class TEnregistrementArticleParametre {
 public:
  explicit TEnregistrementArticleParametre(const TDescriptionEnregistrement& ADescription)
      : FDescription(ADescription),
        FMemoire(::operator new(ADescription.TailleEnregistrement,
                                std::align_val_t(ADescription.AlignementEnregistrement))) {
    // When a constructor throws, its object's destructor does not run, so the raw memory has to be
    // released here before the exception goes on.
    try {
      FDescription.ConstruireEnregistrement(FMemoire);
    } catch (...) {
      ::operator delete(FMemoire, std::align_val_t(FDescription.AlignementEnregistrement));
      throw;
    }
  }
  ~TEnregistrementArticleParametre() {
    // The record is destroyed before its memory is released, and the release must name the
    // alignment used at allocation.
    FDescription.DetruireEnregistrement(FMemoire);
    ::operator delete(FMemoire, std::align_val_t(FDescription.AlignementEnregistrement));
  }
  // A copy would own the same FMemoire, and the record would be destroyed and freed twice.
  TEnregistrementArticleParametre(const TEnregistrementArticleParametre&) = delete;
  TEnregistrementArticleParametre& operator=(const TEnregistrementArticleParametre&) = delete;
  void* Memoire() const { return FMemoire; }

 private:
  // Held by reference and used again in the destructor, so the description must outlive the
  // record.
  const TDescriptionEnregistrement& FDescription;
  void* FMemoire;
};

class TConteneurArticleParametre : public TConteneurParametre {
 public:
  TConteneurArticleParametre(UString ANom, const TDescriptionEnregistrement& ADescription)
      : TConteneurParametre(std::move(ANom)), FEnregistrement(ADescription) {
    // The address points into memory owned by FEnregistrement and stays valid as long as the
    // holder lives.
    FAdresseValeur = FEnregistrement.Memoire();
  }

 private:
  TEnregistrementArticleParametre FEnregistrement;
};

}  // namespace

TSerialisateurArticle::TSerialisateurArticle(TXiClientServeur_* ATable) : FTable(ATable) {
  // TableRequise raises on a nil table, so construction fails at once. This size is the one
  // LierALaPlaceDe compares; records in memory are allocated with TailleEnregistrement instead.
  FTaille = static_cast<int32_t>(TableRequise()->Description().TailleEnregistrement32);
}

TXiClientServeur_* TSerialisateurArticle::TableRequise() const {
  if (!FTable) throw EInvalidOperation(Format(RS_SerialisateurSansTable, {ClassName()}));
  return FTable;
}

TNetXi* TSerialisateurArticle::NetTableRequise() {
  if (!FNetTable) {
    // The cast gives nil both for a table without persistence and for one whose persistence is of
    // another class, so both raise the same error.
    FNetTable = dynamic_cast<TNetXi*>(TableRequise()->GetPersistance());
    if (!FNetTable)
      throw EInvalidOperation(Format(RS_TableSansFormeStockee, {UString(FTable->ClassName())}));
  }
  return FNetTable;
}

TConteneurParametre* TSerialisateurArticle::CreerConteneur(const UString& ANom) {
  return new TConteneurArticleParametre(ANom, TableRequise()->Description());
}

void TSerialisateurArticle::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
  if (APtrSrc != APtrDst) TableRequise()->Description().Copier(APtrSrc, APtrDst);
}

void TSerialisateurArticle::ReinitialiserMemoire(void* APtrValeur, bool) {
  TableRequise()->Description().Effacer(APtrValeur);
}

void TSerialisateurArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                   IFormatter* AFormateur, bool) {
  NetTableRequise()->EcrireArticleVers(AFormateur, AConteneur->FAdresseValeur);
}

void TSerialisateurArticle::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                   IFormatter* AFormateur, bool) {
  NetTableRequise()->LireArticleDepuis(AFormateur, AConteneur->FAdresseValeur);
}

void TSerialisateurArticle::Serialiser(IFormatter* AFormateur,
                                       TCustomFormatSerialisation* AFormat) {
  // Resolved before the base class writes, so a table without stored form raises with nothing yet
  // on the stream.
  TNetXi* t = NetTableRequise();
  TSerialisateurParametreRaw::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireString(t->GetNom());
}

void TSerialisateurArticle::Deserialiser(IFormatter* AFormateur,
                                         TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreRaw::Deserialiser(AFormateur, AFormat);
  UString LNom;
  AFormateur->LireString(LNom);
  TNetXi* t = NetXiDuContexte(AFormateur, LNom);
  if (!t->GetTable()) throw EListError(Format(RS_TableStockeeInconnue, {LNom}));
  // Both pointers change together, after the checks, so an unknown name leaves the former pair in
  // place. FType is emptied because a type description is a pointer of one process; LierTypeLocal
  // sets it again.
  FNetTable = t;
  FTable = t->GetTable();
  FType = nullptr;
}

void TSerialisateurArticle::SerialiserPourTrace(IFormatter* AFormateur,
                                                TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreRaw::SerialiserPourTrace(AFormateur, AFormat);
  EcrireElement(AFormateur, u"NomNetTable",
                [&] { AFormateur->EcrireString(NetTableRequise()->GetNom()); });
}

void TSerialisateurArticle::LierTypeLocal(const TInfoType* AType) {
  // Types are compared by address: the parameter must use the very type description of the table.
  if (!AType || !FTable || AType != FTable->Description().TypeInfo) ErreurType(AType);
  FType = AType;
}

bool TSerialisateurArticle::LierALaPlaceDe(const TInfoParametreServiceInvocable& ALocal,
                                           const TypeListeInfoParametresServiceInvocable&) {
  // A missing table or another size answers false, whereas the right size with another type raises
  // from LierTypeLocal.
  if (!FTable || ALocal.TailleMemoireEx() != FTaille) return false;
  LierTypeLocal(ALocal.FType);
  return true;
}

void DeclarerSerialisateurArticle(IInfoServiceInvocable* AInfo, const UString& AMethode,
                                  const UString& AParametre, TXiClientServeur_* ATable) {
  MethodeDeclaree(AInfo, AMethode)
      .SetSerialisateurParametre(AParametre, Nouveau<TSerialisateurArticle>(ATable));
}

TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurArticle);

}  // namespace tessaron
