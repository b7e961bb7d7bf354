// The serialiser of a whole record of a table given as a service parameter:
// on the wire the record travels in its table's stored form (the stored
// table's EcrireArticleVers / LireArticleDepuis, field by field, never the
// memory image), so that two processes with different record layouts or
// numbering exchange it. The serialiser itself travels with the name of the
// stored table, found again by name in the receiving process.
#pragma once

#include "foundation/services/InfoServiceInvocable.h"

namespace tessaron {

class TNetXi;
class TXiClientServeur_;

class TSerialisateurArticle : public TSerialisateurParametreRaw {
 public:
  TS_CLASSE(TSerialisateurArticle, TSerialisateurParametreRaw)
  explicit TSerialisateurArticle(bool = true) {}
  // ATable is not owned; its persistence delegate is its stored table.
  explicit TSerialisateurArticle(TXiClientServeur_* ATable);

  // A holder of one record of the table's type.
  TConteneurParametre* CreerConteneur(const UString& ANom) override;
  // The table's own record copy and clearing (strings and arrays included).
  void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
  void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
  void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  // A record that cannot be read raises the read error; the holder's record
  // is then never handed on (the holders of a call go unused).
  void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                              bool ASurPlace) override;
  // The size, then the name of the stored table.
  void Serialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // The same; the stored table of that name and its table are this process's.
  void Deserialiser(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TCustomFormatSerialisation* AFormat) override;
  // The table's record type only (EInvalidCast otherwise).
  void LierTypeLocal(const TInfoType* AType) override;
  // Read from another process: in place of the serialiser of a parameter of
  // the table's record type, of the same size.
  bool LierALaPlaceDe(const TInfoParametreServiceInvocable& ALocal,
                      const TypeListeInfoParametresServiceInvocable& AParametres) override;
  // A stored record may be shorter than the record in memory.
  int64_t TailleMinimaleSurFlux() const override { return 1; }

  TXiClientServeur_* Table() const { return FTable; }
  TNetXi* NetTable() const { return FNetTable; }

 private:
  TXiClientServeur_* TableRequise() const;
  TNetXi* NetTableRequise();
  TXiClientServeur_* FTable = nullptr;
  TNetXi* FNetTable = nullptr;
};

void DeclarerSerialisateurArticle(IInfoServiceInvocable* AInfo, const UString& AMethode,
                                  const UString& AParametre, TXiClientServeur_* ATable);

}  // namespace tessaron
