// The XML writer of a table export and the choice of writer. One file per
// table: the UTF-8 declaration, "<TABLE nom=...>", one element per record
// (numero from 1) holding one element per field, "</TABLE>", lines ending
// with CR LF. Element names are the ASCII form of the names, blanks as "_",
// without parentheses or anything else an XML name cannot hold. Values escape "&", "<" and ">"; the
// characters XML 1.0 forbids are dropped, and each table's count of them journalled (trace
// "ExportTableXML"); the "nom" attribute is escaped too.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/exchange/ExportTable.h"
#include "school/exchange/FichierDBase.h"

namespace tessaron {

// One field of an XML table: its value text in the current record.
class TInfoChampExport : public TObjetInterfacable,
                         public virtual IChampExportDate,
                         public virtual IChampExportBool,
                         public virtual IChampExportChaine,
                         public virtual IChampExportNum {
 public:
  TS_CLASSE(TInfoChampExport, TObjetInterfacable)
  TS_INTERFACES(IChampExportDate, IChampExportBool, IChampExportChaine, IChampExportNum)
  TInfoChampExport(UString ANom, UString ADescription, TypeGenreChampDBase AGenre,
                   uint8_t ADecimales);

  void AffecterDate(double ADate) override { FValeur = TexteDateDBase(ADate, false); }
  void AffecterDateHeure(double ADate) override { FValeur = TexteDateDBase(ADate, true); }
  void AffecterValeur(bool AValeur) override { FValeur = AValeur ? u"1" : u"0"; }
  void AffecterValeur(const UString& AValeur, bool) override { FValeur = AValeur; }
  void AffecterValeur(double AValeur) override { FValeur = TexteNombreDBase(AValeur, FDecimales); }

  const UString& Nom() const { return FNom; }
  const UString& Description() const { return FDescription; }
  const UString& Valeur() const { return FValeur; }
  void Vider() { FValeur.clear(); }
  TypeGenreChampDBase Genre() const { return FGenre; }
  uint8_t Decimales() const { return FDecimales; }

 private:
  UString FNom;
  UString FDescription;
  UString FValeur;
  uint8_t FDecimales;
  TypeGenreChampDBase FGenre;
};

class TExportTableXML : public TObjetInterfacable, public virtual IExportTable {
 public:
  TS_CLASSE(TExportTableXML, TObjetInterfacable)
  TS_INTERFACES(IExportTable)
  // ANomFichier carries ".XML"; the table's name is it without extension.
  explicit TExportTableXML(const UString& ANomFichier);

  IPtr<IChampExportDate> AjouterChampDate(const UString& ANomChamp, uint8_t ALongueur,
                                          const UString& ADescription) override;
  IPtr<IChampExportBool> AjouterChampBooleen(const UString& ANomChamp, uint8_t ALongueur,
                                             const UString& ADescription) override;
  IPtr<IChampExportChaine> AjouterChampChaine(const UString& ANomChamp, uint8_t ALongueur,
                                              const UString& ADescription) override;
  IPtr<IChampExportNum> AjouterChampNumerique(const UString& ANomChamp, uint8_t ALongueur,
                                              const UString& ADescription,
                                              uint8_t ADecimales) override;
  // Starts the table over, counter at 1.
  void Commencer() override;
  void NouvelArticle() override;
  void EcrireArticle() override;
  // Hands the flow over; any later call raises EInvalidOperation.
  void Terminer(IPtr<IFluxImportExport>& AFlux) override;

  // The element name of a table or field name.
  static UString NomElement(UStringView ANom);

 private:
  void VerifierActif() const;
  void CommencerSiBesoin() {
    if (!FStream) Commencer();
  }
  void EcrireLigne(std::string_view ALigne);
  // Appends the escaped UTF-8 form of ATexte; AAttribut also escapes '"'.
  void AjouterEchappe(std::string& ASortie, UStringView ATexte, bool AAttribut);

  UString FNomFichier;
  UString FNomTable;
  std::string FElementTable;
  std::unique_ptr<TMemoryStream> FStream;
  std::vector<IPtr<TInfoChampExport>> FChamps;
  std::vector<std::string> FElementsChamps;
  int32_t FNumero = 1;
  int64_t FCaracteresRetires = 0;
  bool FTermine = false;
};

// AFormat 1: an XML writer for ANom + ".XML"; any other: a dBASE writer for
// ANom + ".DBF".
void CreerExportTable(const UString& ANom, uint8_t AFormat, IPtr<IExportTable>& AExport);

}  // namespace tessaron
