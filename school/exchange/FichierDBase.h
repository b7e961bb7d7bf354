// dBASE III files: written in memory by the table export (TExportDBase, the
// IExportTable of the dBASE form, whose finished file is itself the export
// flow) and read record by record for small imports (the subjects service
// reads "Matieres.dbf"), fields picked by name. Text is UTF-16 inside and
// goes through code page 850 or the ANSI code page (1252) at the file.
// Errors are EDBError with French messages. Main thread (the reader shows
// its messages through the thread's message handler).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Mappings.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/exchange/ExportTable.h"
#include "school/exchange/FluxImportExport.h"

namespace tessaron {

TS_DECLARER_EXCEPTION(EDBError, Exception);

TS_RESOURCESTRING(RS_DBaseOuvertureImpossible,
                  u"Impossible d'ouvrir le fichier %s. Le fichier est peut être utilisé par une "
                  u"autre application.");
TS_RESOURCESTRING(RS_DBaseDonneesNonConformes, u"Des données du fichier %s sont non conformes.");
TS_RESOURCESTRING(RS_DBaseConversionDate, u"Conversion en date impossible.");
TS_RESOURCESTRING(RS_DBaseConversionBool, u"Conversion en bouléen impossible.");
TS_RESOURCESTRING(RS_DBaseConversionChaine, u"Conversion en chaîne impossible.");
TS_RESOURCESTRING(RS_DBaseConversionNombre, u"Conversion en nombre impossible.");
TS_RESOURCESTRING(RS_DBaseFichierChamp, u"Fichier : %0:s; Champ = \"%1:s\"");
TS_RESOURCESTRING(RS_DBaseFichierInvalide,
                  u"Le fichier %s n'est pas un fichier dBASE valide : %s.");
TS_RESOURCESTRING(RS_DBaseEnteteTronque, u"en-tête tronqué");
TS_RESOURCESTRING(RS_DBaseLongueursIncoherentes, u"longueurs d'en-tête et d'article incohérentes");
TS_RESOURCESTRING(RS_DBaseDescripteurInvalide, u"descripteur de champ %d invalide");
TS_RESOURCESTRING(RS_DBaseTableTerminee, u"La table exportée est déjà terminée.");

// Field kinds; the number drives every switch.
enum TypeGenreChampDBase : uint8_t {
  GCD_Date = 0,
  GCD_Bool = 1,
  GCD_Memo = 2,
  GCD_Chaine = 3,
  GCD_Num = 4
};

// Code page 850, OEM Latin-1.
class TEncodageDBase {
 public:
  // Converts ANbCaracteres characters into at most ANbOctets bytes; the
  // bytes written.
  size_t CharToBytes(const char16_t* ACaracteres, size_t ANbCaracteres, uint8_t* AOctets,
                     size_t ANbOctets) const;
  // Converts ANbOctets bytes into at most ANbCaracteres characters.
  size_t BytesToChars(const uint8_t* AOctets, size_t ANbOctets, char16_t* ACaracteres,
                      size_t ANbCaracteres) const;
};

class TFichierDBase_;

// A field: its offset in the record (the first at 1), its 32-byte
// descriptor, its name and description, and its file (not counted).
class TInfoChampDBase : public TObjetInterfacable {
 public:
  TS_CLASSE(TInfoChampDBase, TObjetInterfacable)
  TInfoChampDBase(TFichierDBase_* AFichier, uint32_t AOffset,
                  const std::array<uint8_t, 32>& ADescripteur, UString ANom, UString ADescription);
  virtual TypeGenreChampDBase Genre() const = 0;
  uint32_t Offset() const { return FOffset; }
  uint8_t Longueur() const { return FDescripteur[16]; }
  uint8_t Decimales() const { return FDescripteur[17]; }
  const UString& Nom() const { return FNom; }
  const UString& Description() const { return FDescription; }
  const std::array<uint8_t, 32>& Descripteur() const { return FDescripteur; }
  // "Date", "Boolean", "Mémo", "Chaîne de Caractère", "Numérique".
  static UString NomGenre(TypeGenreChampDBase AGenre);
  // "D", "L", "M", "C", "N".
  static char LettreGenre(TypeGenreChampDBase AGenre);

 protected:
  TFichierDBase_* FFichier;

 private:
  uint32_t FOffset;
  std::array<uint8_t, 32> FDescripteur;
  UString FNom;
  UString FDescription;
};

class TFichierDBase_ : public TObjetInterfacable {
 public:
  TS_CLASSE(TFichierDBase_, TObjetInterfacable)
  TFichierDBase_();
  ~TFichierDBase_() override;

  uint32_t NombreArticles() const;
  uint16_t LongueurEntete() const;
  uint16_t LongueurArticle() const;
  int32_t NombreChamps() const { return int32_t(FChamps.size()); }
  TInfoChampDBase* Champ(int32_t AIndice) const { return FChamps[size_t(AIndice)].get(); }
  const std::array<uint8_t, 32>& Entete() const { return FEntete; }
  // The current record (record-length bytes).
  const std::vector<uint8_t>& Article() const { return FArticle; }

  // The field of the name, or nil; a miss is remembered too.
  TInfoChampDBase* ChercherChamp(const UString& ANom);
  // ChercherChamp, raising EDBError when the field found is of another kind.
  TInfoChampDBase* ChercherChamp(const UString& ANom, TypeGenreChampDBase AGenre);
  // The field's text in the current record, trailing blanks and control
  // characters removed (string fields trimmed at both ends).
  UString TexteChamp(const TInfoChampDBase& AChamp, bool AAvecCodePage) const;
  // The text of the string field of the name; empty when there is none.
  UString TexteChaine(const UString& ANom, bool AAvecCodePage);
  // Writes the text, padded or cut to the field's length, into the record.
  void EcrireTexteChamp(const TInfoChampDBase& AChamp, UStringView ATexte, bool AAvecCodePage);
  // The table's name, then one line per field: "%s; %s; %s; %s\r\n".
  UString TexteStructure() const;
  virtual UString NomFichier() const = 0;

 protected:
  // Adds a field at the current record length.
  TInfoChampDBase* AjouterChamp(TypeGenreChampDBase AGenre, const UString& ANom, uint8_t ALongueur,
                                uint8_t ADecimales, const UString& ADescription);
  // A field read from its descriptor, at AOffset.
  void AjouterChampLu(TypeGenreChampDBase AGenre, uint32_t AOffset,
                      const std::array<uint8_t, 32>& ADescripteur, const UString& ANom);
  void SetNombreArticles(uint32_t ANombre);
  void SetLongueurEntete(uint16_t ALongueur);
  void SetLongueurArticle(uint16_t ALongueur);
  void ViderArticle() { std::fill(FArticle.begin(), FArticle.end(), uint8_t(' ')); }
  std::vector<uint8_t>& ArticleModifiable() { return FArticle; }

  std::array<uint8_t, 2> FTerminateur{0x0D, 0x00};
  std::array<uint8_t, 32> FEntete{};

 private:
  std::vector<IPtr<TInfoChampDBase>> FChamps;
  MappingStringObjet<TInfoChampDBase> FCache;
  TEncodageDBase FEncodage;
  std::vector<uint8_t> FArticle;
};

struct IActionLectureArticleDBase;

// A dBASE file with its name and stream (owned), and its export flow.
class TFichierDBase : public TFichierDBase_, public virtual IFluxImportExport {
 public:
  TS_CLASSE(TFichierDBase, TFichierDBase_)
  TS_INTERFACES(IFluxImportExport)
  // An empty file to write: no field, record length 1, header length 34.
  explicit TFichierDBase(UString ANomFichier);
  ~TFichierDBase() override;

  UString NomFichier() const override { return FNomFichier; }
  UString GetDescription() override { return TexteStructure(); }
  UString GetNom() override { return FNomFichier; }
  TStream* GetStream() override { return FStream.get(); }
  double GetDate() override { return 0; }

  // Writing, in this order.
  TInfoChampDBase* Ajouter(TypeGenreChampDBase AGenre, const UString& ANom, uint8_t ALongueur,
                           uint8_t ADecimales, const UString& ADescription) {
    return AjouterChamp(AGenre, ANom, ALongueur, ADecimales, ADescription);
  }
  void Commencer();
  void NouvelArticle();
  void EcrireArticle();
  void Terminer();

  // Drops AFichier, then opens ANomFichier read-only and reads its header
  // and descriptors, positioned on the first record. False, with the
  // message "Impossible d'ouvrir le fichier ..." shown, when it cannot be
  // opened; EDBError when its header, descriptors and size disagree.
  static bool Ouvrir(const UString& ANomFichier, IPtr<TFichierDBase>& AFichier);
  // Opens the file and hands each live record ("*" skipped) to AAction
  // until it answers true, the count is reached or a read falls short. True
  // when the file was read to that end; an EDBError (the file refused, or
  // raised by the action) is shown and journalled, and answers false;
  // EConvertError is shown and goes on.
  static bool LireArticles(const UString& ANomFichier, IActionLectureArticleDBase& AAction);

 private:
  void LireEntete();
  // The next record into the buffer; false at a short read.
  bool LireArticleSuivant();

  UString FNomFichier;
  std::unique_ptr<TStream> FStream;
  int64_t FTailleFichier = 0;
  // The records read ahead, in blocks: [FDebutTampon, FFinTampon) is unread.
  std::vector<uint8_t> FTampon;
  size_t FDebutTampon = 0;
  size_t FFinTampon = 0;
};

struct IActionLectureArticleDBase : public virtual IInterface {
  TS_INTERFACE(IActionLectureArticleDBase, "{A1DB7671-519D-4378-93EF-D8D99A0A253E}");
  // True stops the reading.
  virtual bool Executer(TFichierDBase& AFichier) = 0;
};

using TypeCallbackLectureArticleDBase = std::function<bool(TFichierDBase& AFichier)>;

class TActionLectureArticleDBaseCallBack : public TObjetInterfacable,
                                           public virtual IActionLectureArticleDBase {
 public:
  TS_CLASSE(TActionLectureArticleDBaseCallBack, TObjetInterfacable)
  TS_INTERFACES(IActionLectureArticleDBase)
  explicit TActionLectureArticleDBaseCallBack(TypeCallbackLectureArticleDBase AFonction)
      : TObjetInterfacable(true), FFonction(std::move(AFonction)) {}
  bool Executer(TFichierDBase& AFichier) override { return FFonction(AFichier); }

 private:
  TypeCallbackLectureArticleDBase FFonction;
};

// The dBASE writer of a table export.
class TExportDBase : public TObjetInterfacable, public virtual IExportTable {
 public:
  TS_CLASSE(TExportDBase, TObjetInterfacable)
  TS_INTERFACES(IExportTable)
  // ANomFichier already carries ".DBF".
  explicit TExportDBase(const UString& ANomFichier);
  IPtr<IChampExportDate> AjouterChampDate(const UString& ANomChamp, uint8_t ALongueur,
                                          const UString& ADescription) override;
  IPtr<IChampExportBool> AjouterChampBooleen(const UString& ANomChamp, uint8_t ALongueur,
                                             const UString& ADescription) override;
  IPtr<IChampExportChaine> AjouterChampChaine(const UString& ANomChamp, uint8_t ALongueur,
                                              const UString& ADescription) override;
  IPtr<IChampExportNum> AjouterChampNumerique(const UString& ANomChamp, uint8_t ALongueur,
                                              const UString& ADescription,
                                              uint8_t ADecimales) override;
  void Commencer() override { Fichier().Commencer(); }
  void NouvelArticle() override { Fichier().NouvelArticle(); }
  void EcrireArticle() override { Fichier().EcrireArticle(); }
  // Raises EInvalidOperation when already finished, as every operation.
  void Terminer(IPtr<IFluxImportExport>& AFlux) override;

 private:
  TFichierDBase& Fichier();
  IPtr<TFichierDBase> FFichier;
};

// The text of a number in fixed notation with ADecimales decimals, at most
// 15 significant digits, "." as separator.
UString TexteNombreDBase(double AValeur, uint8_t ADecimales);
// "yyyymmdd", or "yyyymmddhhnnsszzz" with the time; empty when not above 0.
UString TexteDateDBase(double ADate, bool AAvecHeure);

}  // namespace tessaron
