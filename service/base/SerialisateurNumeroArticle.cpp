/*
 * Converts article numbers between processes: the writer replaces a number with its record's
 * Ident, and the reader turns the Ident into its own table's number. One serialiser has a fixed
 * table; the other picks the table from a genre byte, which travels ahead of the value. For the
 * latter, the calling side must fill the genre's holder with LireAutresParametresSurPile before
 * ConteneurVersFormateur reads it. The genre is located by a path of parameter descriptions, and
 * LierALaPlaceDe replaces a path received from elsewhere with the matching local one. The
 * functions at the end attach these serialisers to the parameters of a described method.
 */
#include "service/base/SerialisateurNumeroArticle.h"

#include "database/NetXi.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "service/application/Ressources.h"
#include "service/base/ContexteSerialisationNetBase.h"

namespace tessaron {

namespace {

// Answers ATable or raises; ASerialisateur only supplies the class name for the message.
TXiClientServeur_* TableRequiseNumeroArticle(TXiClientServeur_* ATable,
                                             const TObjetInterfacable* ASerialisateur) {
  if (!ATable)
    throw EInvalidOperation(Format(RS_SerialisateurSansTable, {ASerialisateur->ClassName()}));
  return ATable;
}

// Number 0 bypasses the lookup, which raises for an absent article. For example, if number 7 bears
// Ident 120 here, 120 is sent, and a receiver whose record 3 bears Ident 120 reads 3.
uint32_t IdentDeNumeroArticle(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ANumero == 0 ? 0 : ATable->GetIdentExistant(ANumero);
}

uint32_t NumeroDIdentArticle(TXiClientServeur_* ATable, uint32_t AIdent) {
  return AIdent == 0 ? 0 : ATable->GetNumeroParIdentExistant(AIdent);
}

// Paths run from the innermost value, at index 0, up to the argument, at the last index. The path
// must not be empty, or the index would be -1.
TInfoParametreServiceInvocable& TeteChemin(const TypeListeInfoParametresServiceInvocable& AChemin) {
  return *AChemin[AChemin.Nombre() - 1];
}

// The dotted name of a path, from the argument down ("AFiche.Genre").
UString NomCheminGenre(const TypeListeInfoParametresServiceInvocable& AChemin) {
  UString LNom;
  // Walks backwards because the argument is last: for the path {Genre, AFiche}, k = 1 gives
  // "AFiche", then k = 0 gives "AFiche.Genre".
  for (int32_t k = AChemin.Nombre() - 1; k >= 0; --k) {
    if (!LNom.empty()) LNom += u".";
    LNom += AChemin[k]->FNom;
  }
  return LNom;
}

// A path as the serialiser writes it.
std::vector<uint8_t> OctetsCheminGenre(const TypeListeInfoParametresServiceInvocable& AChemin) {
  // LierALaPlaceDe compares two paths through these bytes, so whatever the format writes about a
  // description takes part in the comparison, not just its name.
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  AChemin.Serialiser(f.get(), TFSJustePourTailleMemoire::Instance());
  return LFlux.Octets();
}

// A genre value is written to its holder as one byte: a Boolean could not hold it.
bool GenreSurUnOctet(const TInfoParametreServiceInvocable& AGenre) {
  // FormateurVersConteneur stores a raw byte at the value's address, so the sizes must all be 1; a
  // wider type would be only partly written. Boolean is excluded by name because its size alone
  // would let it pass, and a genre such as 2 is no valid bool.
  const TInfoType* t = AGenre.FType;
  return t && (t->Genre == tkInteger || t->Genre == tkEnumeration) && t->TailleCpp == 1 &&
         t->Taille32 == 1 && t != InfoType<bool>() && AGenre.TailleMemoireEx() == 1;
}

}  // namespace

TInfoMethodeServiceInvocable& MethodeDeclaree(IInfoServiceInvocable* AInfo,
                                              const UString& AMethode) {
  TInfoMethodeServiceInvocable* m = AInfo->GetInfoMethodeDeNom(AMethode);
  if (!m) throw EListError(Format(RS_MethodeInconnueDeclaration, {AMethode}));
  return *m;
}

UString NomTableStockee(TXiClientServeur_* ATable) {
  // A nil table and a table whose persistence is not a TNetXi both end in the error below; the nil
  // one is reported with an empty class name.
  auto* t = ATable ? dynamic_cast<TNetXi*>(ATable->GetPersistance()) : nullptr;
  if (!t)
    throw EInvalidOperation(
        Format(RS_TableSansFormeStockee, {ATable ? UString(ATable->ClassName()) : UString()}));
  return t->GetNom();
}

// ---------------------------------------------------------------------------
// TSerialisateurNumeroArticle

void TSerialisateurNumeroArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                         IFormatter* AFormateur, bool) {
  // The Ident is computed before the write begins, so an unknown article raises without putting a
  // value on the stream.
  AFormateur->EcrireCardinal(
      IdentDeNumeroArticle(TableRequiseNumeroArticle(FTable, this), LireValeur(AConteneur)));
}

void TSerialisateurNumeroArticle::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                         IFormatter* AFormateur, bool) {
  TXiClientServeur_* LTable = TableRequiseNumeroArticle(FTable, this);
  // The conversion comes before EcrireValeur, so an Ident no local record bears raises and leaves
  // the holder's number unchanged.
  EcrireValeur(AConteneur, NumeroDIdentArticle(LTable, LireCardinalExistant(AFormateur)));
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation*) {
  AFormateur->EcrireString(NomTableStockee(FTable));
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* AFormateur,
                                               TCustomFormatSerialisation*) {
  UString LNom;
  AFormateur->LireString(LNom);
  // Kept in a local until checked, so a failed read leaves FTable as it was.
  TXiClientServeur_* LTable = NetXiDuContexte(AFormateur, LNom)->GetTable();
  if (!LTable) throw EListError(Format(RS_TableStockeeInconnue, {LNom}));
  FTable = LTable;
}

bool TSerialisateurNumeroArticle::LierALaPlaceDe(const TInfoParametreServiceInvocable& ALocal,
                                                 const TypeListeInfoParametresServiceInvocable&) {
  return FTable && LierAuParametreLocal(ALocal);
}

void TSerialisateurNumeroArticle::SerialiserPourTrace(IFormatter* AFormateur,
                                                      TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreCardinal::SerialiserPourTrace(AFormateur, AFormat);
  EcrireElement(AFormateur, u"NomTable",
                [&] { AFormateur->EcrireString(NomTableStockee(FTable)); });
}

// ---------------------------------------------------------------------------
// TSerialisateurNumeroEtGenreArticle

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(
    const TypeListeInfoParametresServiceInvocable& AChemin, std::vector<TXiClientServeur_*> ATables)
    : FCheminGenre(AChemin), FTables(std::move(ATables)) {
  // Index 0 is the genre value itself. With an empty path the pointer stays nil, and the holders
  // are made without a genre part.
  if (FCheminGenre.Nombre() > 0) FInfoParametreGenre = FCheminGenre[0];
}

TConteneurParametre* TSerialisateurNumeroEtGenreArticle::CreerConteneur(const UString& ANom) {
  auto* c = new TConteneurNumeroEtGenreArticle(ANom);
  if (FInfoParametreGenre) {
    // The new holder has not been handed to anyone yet, so it must be deleted here if creating the
    // genre's holder fails.
    try {
      c->FConteneurGenreArticle = FInfoParametreGenre->CreerConteneurEx();
    } catch (...) {
      delete c;
      throw;
    }
  }
  return c;
}

void TSerialisateurNumeroEtGenreArticle::DetruireConteneur(TConteneurParametre* AConteneur,
                                                           bool ALibererValeur) {
  auto* c = dynamic_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
  // The genre's holder was made by its own description and is given back to it. This comes before
  // the base call, which takes the outer holder, the only one to point to it.
  if (c && c->FConteneurGenreArticle && FInfoParametreGenre)
    FInfoParametreGenre->DetruireConteneurEx(c->FConteneurGenreArticle, true);
  TSerialisateurParametreCardinal::DetruireConteneur(AConteneur, ALibererValeur);
}

void TSerialisateurNumeroEtGenreArticle::LireAutresParametresSurPile(
    const TCadreAppel& ACadre, TConteneurParametre* AConteneur) {
  // The cast to a reference throws std::bad_cast when the holder is not one made by this class's
  // CreerConteneur.
  auto& c = dynamic_cast<TConteneurNumeroEtGenreArticle&>(*AConteneur);
  if (!FInfoParametreGenre || !c.FConteneurGenreArticle) return;
  // From the argument down to the genre value, each step within the previous value.
  void* LAdresse = TeteChemin(FCheminGenre).GetAdresseValeurSurPile(ACadre);
  // For {Genre, AFiche}, the address starts at AFiche and the single step k = 0 moves to Genre
  // inside it. When the genre is itself an argument, the path has one element and the loop does
  // not run.
  for (int32_t k = FCheminGenre.Nombre() - 2; k >= 0; --k)
    LAdresse = FCheminGenre[k]->GetAdresseValeurDansRecord(LAdresse);
  FInfoParametreGenre->CopierMemoireEx(LAdresse, c.FConteneurGenreArticle->FAdresseValeur, false);
}

void TSerialisateurNumeroEtGenreArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                IFormatter* AFormateur, bool) {
  auto& c = dynamic_cast<TConteneurNumeroEtGenreArticle&>(*AConteneur);
  // Read as one raw byte; without a genre holder, the genre counts as 0.
  const uint8_t LGenre =
      c.FConteneurGenreArticle
          ? *static_cast<const uint8_t*>(c.FConteneurGenreArticle->FAdresseValeur)
          : 0;
  uint32_t LValeur = c.FValeur;
  // Converted before either write, so a missing article raises without leaving a lone genre byte
  // on the stream.
  if (TXiClientServeur_* t = TableDuGenre(LGenre)) LValeur = IdentDeNumeroArticle(t, LValeur);
  AFormateur->EcrireByte(LGenre);
  AFormateur->EcrireCardinal(LValeur);
}

void TSerialisateurNumeroEtGenreArticle::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                IFormatter* AFormateur, bool) {
  auto& c = dynamic_cast<TConteneurNumeroEtGenreArticle&>(*AConteneur);
  uint8_t LGenre = 0;
  // The end of the stream is tested before the genre is used. With three tables, genres 0 to 2
  // pass and 3 raises; with no tables, each genre raises.
  if (AFormateur->LireByte(LGenre) == -1 || LGenre >= FTables.size())
    throw EReadError(Charger(RS_ErreurLectureFlux));
  uint32_t LValeur = LireCardinalExistant(AFormateur);
  // The genre had to be read first, since it decides whether the value is an Ident to convert or a
  // plain number. The holder is filled only after this succeeds.
  if (TXiClientServeur_* t = TableDuGenre(LGenre)) LValeur = NumeroDIdentArticle(t, LValeur);
  c.FValeur = LValeur;
  if (c.FConteneurGenreArticle) {
    // The genre's memory is put back to its empty state before the byte is stored in it.
    FInfoParametreGenre->ReinitialiserMemoireEx(c.FConteneurGenreArticle->FAdresseValeur, false);
    *static_cast<uint8_t*>(c.FConteneurGenreArticle->FAdresseValeur) = LGenre;
  }
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* AFormateur,
                                                    TCustomFormatSerialisation*) {
  FCheminGenre.Serialiser(AFormateur, TFSJustePourTailleMemoire::Instance());
  AFormateur->EcrireInteger(static_cast<int32_t>(FTables.size()));
  // The position in the list is the genre value, so a nil table still writes an empty name;
  // skipping it would shift the genres that follow.
  for (TXiClientServeur_* t : FTables) AFormateur->EcrireString(t ? NomTableStockee(t) : UString());
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* AFormateur,
                                                      TCustomFormatSerialisation*) {
  FCheminGenre.Deserialiser(AFormateur, TFSJustePourTailleMemoire::Instance());
  // The pointer must follow the path just read, since it designated an element of the previous
  // one.
  FInfoParametreGenre = FCheminGenre.Nombre() > 0 ? FCheminGenre[0] : nullptr;
  int32_t LNombre = 0;
  AFormateur->LireInteger(LNombre);
  // Each name takes at least its 4-byte length.
  TStream* LFlux = AFormateur->GetFlux();
  // A genre is one byte, so at most 256 tables can be addressed. The count is also checked against
  // what the stream holds: 10 names need at least 40 bytes, so 39 remaining raise before the
  // vector is reserved.
  if (LNombre < 0 || LNombre > 256 || (LFlux && int64_t{LNombre} * 4 > LFlux->Restant()))
    throw EReadError(Charger(RS_ErreurLectureFlux));
  std::vector<TXiClientServeur_*> LTables;
  LTables.reserve(static_cast<size_t>(LNombre));
  for (int32_t k = 0; k < LNombre; ++k) {
    UString LNom;
    AFormateur->LireString(LNom);
    LTables.push_back(LNom.empty() ? nullptr : NetXiDuContexte(AFormateur, LNom)->GetTable());
  }
  // Replaced only once all the names have been read and found, so a failure midway keeps the
  // former list.
  FTables = std::move(LTables);
}

void TSerialisateurNumeroEtGenreArticle::SerialiserPourTrace(IFormatter* AFormateur,
                                                             TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreCardinal::SerialiserPourTrace(AFormateur, AFormat);
  EcrireElement(AFormateur, u"InfoParametreGenre",
                [&] { AFormateur->EcrireString(NomCheminGenre(FCheminGenre)); });
  // The entries follow genre order, with "NIL" holding the place of a genre without table, so that
  // the position in the trace gives the genre.
  EcrireElement(AFormateur, u"Tables", [&] {
    for (TXiClientServeur_* t : FTables)
      EcrireElement(AFormateur, u"Table",
                    [&] { AFormateur->EcrireString(t ? NomTableStockee(t) : UString(u"NIL")); });
  });
}

bool TSerialisateurNumeroEtGenreArticle::LierALaPlaceDe(
    const TInfoParametreServiceInvocable& ALocal,
    const TypeListeInfoParametresServiceInvocable& AParametres) {
  if (FCheminGenre.Nombre() == 0 || !LierAuParametreLocal(ALocal)) return false;
  // The received path was read alone: the same names among this program's
  // descriptions, written alike, take its place.
  TypeListeInfoParametresServiceInvocable LChemin;
  AParametres.GetListeInfoParametreDeNom(NomCheminGenre(FCheminGenre), LChemin);
  // The order of these tests matters: the received path is not empty, so equal lengths guarantee
  // that LChemin[0] exists before GenreSurUnOctet looks at it.
  if (LChemin.Nombre() != FCheminGenre.Nombre() ||
      OctetsCheminGenre(LChemin) != OctetsCheminGenre(FCheminGenre) ||
      !GenreSurUnOctet(*LChemin[0]))
    return false;
  // From here on, addresses are computed with this program's own descriptions; the genre pointer
  // has to move along with the path.
  FCheminGenre = LChemin;
  FInfoParametreGenre = FCheminGenre[0];
  return true;
}

// ---------------------------------------------------------------------------
// Declarations

void DeclarerSerialisateurNumeroArticle(IInfoServiceInvocable* AInfo, const UString& AMethode,
                                        const UString& AParametre, TXiClientServeur_* ATable) {
  MethodeDeclaree(AInfo, AMethode)
      .SetSerialisateurParametre(AParametre, Nouveau<TSerialisateurNumeroArticle>(ATable));
}

void DeclarerSerialisateurNumeroEtGenreArticle(IInfoServiceInvocable* AInfo,
                                               const UString& AMethode,
                                               const UString& AParametreNumero, int32_t AGenreMax,
                                               std::span<TXiClientServeur_* const> ATables,
                                               const UString& AParametreGenre) {
  TInfoMethodeServiceInvocable& m = MethodeDeclaree(AInfo, AMethode);
  TypeListeInfoParametresServiceInvocable LCheminGenre =
      m.GetListeInfoParametreDeNom(AParametreGenre);
  TypeListeInfoParametresServiceInvocable LCheminNumero =
      m.GetListeInfoParametreDeNom(AParametreNumero);
  // Both paths are checked before anything is attached, so an unknown name leaves the method's
  // description unchanged.
  if (LCheminGenre.Nombre() == 0)
    throw EListError(Format(RS_ParametreInconnuDeclaration, {AParametreGenre, AMethode}));
  if (LCheminNumero.Nombre() == 0)
    throw EListError(Format(RS_ParametreInconnuDeclaration, {AParametreNumero, AMethode}));
  // Genre 0 counts too, hence the + 1, made after widening so that the largest int32_t does not
  // overflow. AGenreMax = 3 with two tables gives four entries, the last two nil; tables beyond
  // AGenreMax are ignored, and a negative AGenreMax gives an empty list.
  const size_t LNombre = AGenreMax < 0 ? 0 : static_cast<size_t>(AGenreMax) + 1;
  std::vector<TXiClientServeur_*> LTables(LNombre, nullptr);
  for (size_t k = 0; k < LNombre && k < ATables.size(); ++k) LTables[k] = ATables[k];
  // Index 0 is the number itself, even for a dotted name, so the serialiser goes on the field and
  // not on the record argument around it.
  LCheminNumero[0]->SetSerialisateur(
      Nouveau<TSerialisateurNumeroEtGenreArticle>(LCheminGenre, std::move(LTables)));
}

TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurNumeroArticle);
TS_DECLARER_CLASSE_SERIALISABLE(TSerialisateurNumeroEtGenreArticle);

}  // namespace tessaron
