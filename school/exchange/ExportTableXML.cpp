/*
 * Builds one table as XML text in a memory stream and hands it over as a flow together with a text
 * listing its fields. The Ajouter methods give the caller field objects that hold only a text;
 * NouvelArticle empties those texts, the caller sets them, and EcrireArticle writes them out in
 * the order the fields were added. The stream is made on first need, so a table without records
 * still gets its opening and closing lines. Terminer ends the writer's life: after it the methods
 * of the export interface raise.
 */
#include "school/exchange/ExportTableXML.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/exchange/FluxImportExport.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ExportXMLTermine, u"La table exportée est déjà terminée.");

namespace {

constexpr const char16_t* KTraceExportTableXML = u"ExportTableXML";

// A character that XML 1.0 allows.
bool CaractereXmlPermis(char32_t c) {
  // Below the blank only tab, line feed and carriage return pass. Surrogates are refused here
  // because AjouterEchappe takes valid pairs out beforehand, so one that arrives here stands
  // alone.
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return c != 0xFFFE && c != 0xFFFF;
}

// The table's name in the structure text: after the first "_" of the name
// without extension.
UString NomTableStructureXML(const UString& ANomTable) {
  // "KIV_Cours" gives "Cours"; a name without "_" stays whole.
  const size_t p = ANomTable.find(u'_');
  return p == UString::npos ? ANomTable : ANomTable.substr(p + 1);
}

}  // namespace

TInfoChampExport::TInfoChampExport(UString ANom, UString ADescription, TypeGenreChampDBase AGenre,
                                   uint8_t ADecimales)
    : TObjetInterfacable(true),
      FNom(std::move(ANom)),
      FDescription(std::move(ADescription)),
      FDecimales(ADecimales),
      FGenre(AGenre) {}

TExportTableXML::TExportTableXML(const UString& ANomFichier)
    : TObjetInterfacable(true), FNomFichier(ANomFichier) {
  // The last dot counts, so "KIV_A.B.XML" gives the table name "KIV_A.B".
  const size_t p = ANomFichier.rfind(u'.');
  FNomTable = p == UString::npos ? ANomFichier : ANomFichier.substr(0, p);
  FElementTable = VersUtf8(NomElement(FNomTable));
}

// Builds the name one character at a time, keeping only ASCII. Digits, "-" and "." are dropped
// until something has been kept, since an XML name cannot start with them: "2 Rue (a)" gives
// "_Rue_a".
UString TExportTableXML::NomElement(UStringView ANom) {
  UString r;
  for (char16_t c : ANom) {
    char a = c < 0x80 ? char(c) : CaractereVersAscii(c);
    if (a == ' ') a = '_';
    // Parentheses go; so does anything else an XML name cannot hold.
    const bool LNom = (a >= 'A' && a <= 'Z') || (a >= 'a' && a <= 'z') || a == '_' ||
                      (!r.empty() && ((a >= '0' && a <= '9') || a == '-' || a == '.'));
    if (LNom) r += char16_t(uint8_t(a));
  }
  return r;
}

void TExportTableXML::VerifierActif() const {
  if (FTermine) throw EInvalidOperation(Charger(RS_ExportXMLTermine));
}

// The whole body of an Ajouter method, return included. FChamps and FElementsChamps grow together
// because EcrireArticle pairs them by index. The field is shared between FChamps and the caller,
// who sets its value through the interface returned.
#define TS_CHAMP_XML(Genre, Decimales, Interface)                                \
  VerifierActif();                                                               \
  auto c = Nouveau<TInfoChampExport>(ANomChamp, ADescription, Genre, Decimales); \
  FChamps.push_back(c);                                                          \
  FElementsChamps.push_back(VersUtf8(NomElement(ANomChamp)));                    \
  return IPtr<Interface>(static_cast<Interface*>(c.get()));

IPtr<IChampExportDate> TExportTableXML::AjouterChampDate(const UString& ANomChamp, uint8_t,
                                                         const UString& ADescription){
    TS_CHAMP_XML(GCD_Date, 0, IChampExportDate)}

IPtr<IChampExportBool> TExportTableXML::AjouterChampBooleen(const UString& ANomChamp, uint8_t,
                                                            const UString& ADescription){
    TS_CHAMP_XML(GCD_Bool, 0, IChampExportBool)}

IPtr<IChampExportChaine> TExportTableXML::AjouterChampChaine(const UString& ANomChamp, uint8_t,
                                                             const UString& ADescription){
    TS_CHAMP_XML(GCD_Chaine, 0, IChampExportChaine)}

IPtr<IChampExportNum> TExportTableXML::AjouterChampNumerique(const UString& ANomChamp, uint8_t,
                                                             const UString& ADescription,
                                                             uint8_t ADecimales) {
  TS_CHAMP_XML(GCD_Num, ADecimales, IChampExportNum)
}

#undef TS_CHAMP_XML

void TExportTableXML::EcrireLigne(std::string_view ALigne) {
  FStream->WriteBuffer(ALigne.data(), int64_t(ALigne.size()));
  FStream->WriteBuffer("\r\n", 2);
}

// Counts what it drops in FCaracteresRetires, which is why it is not const. "a<b" becomes
// "a&lt;b".
void TExportTableXML::AjouterEchappe(std::string& ASortie, UStringView ATexte, bool AAttribut) {
  UString LPermis;
  LPermis.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    // A valid surrogate pair is one character beyond U+FFFF and is copied whole; testing its
    // halves singly would drop both.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ATexte.size() && ATexte[i + 1] >= 0xDC00 &&
        ATexte[i + 1] <= 0xDFFF) {
      LPermis += c;
      LPermis += ATexte[++i];
      continue;
    }
    if (!CaractereXmlPermis(c)) {
      ++FCaracteresRetires;
      continue;
    }
    switch (c) {
      case u'&':
        LPermis += u"&amp;";
        break;
      case u'<':
        LPermis += u"&lt;";
        break;
      case u'>':
        LPermis += u"&gt;";
        break;
      case u'"':
        LPermis += AAttribut ? u"&quot;" : u"\"";
        break;
      default:
        LPermis += c;
    }
  }
  ASortie += VersUtf8(LPermis);
}

// Calling it again discards the records written so far, but keeps the fields. The count of dropped
// characters is reset before the table name is written, so those dropped from the name count too.
void TExportTableXML::Commencer() {
  VerifierActif();
  FNumero = 1;
  FCaracteresRetires = 0;
  FStream = std::make_unique<TMemoryStream>();
  FStream->WriteBuffer("\xEF\xBB\xBF", 3);
  EcrireLigne(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
  // Unlike the element names, this attribute keeps its accents; only blanks are replaced.
  UString LNom = FNomTable;
  for (char16_t& c : LNom)
    if (c == u' ') c = u'_';
  std::string l = "<TABLE nom=\"";
  AjouterEchappe(l, LNom, true);
  l += "\">";
  EcrireLigne(l);
}

void TExportTableXML::NouvelArticle() {
  VerifierActif();
  CommencerSiBesoin();
  // Without this, a field the caller leaves unset would repeat the value of the previous record.
  for (auto& c : FChamps) c->Vider();
}

void TExportTableXML::EcrireArticle() {
  VerifierActif();
  CommencerSiBesoin();
  std::string l = "<" + FElementTable + " numero=\"" + std::to_string(FNumero++) + "\">";
  EcrireLigne(l);
  for (size_t i = 0; i < FChamps.size(); ++i) {
    const std::string& e = FElementsChamps[i];
    const UString& v = FChamps[i]->Valeur();
    l.clear();
    // An empty value still writes its element, so each record has the same elements in the same
    // order.
    if (v.empty()) {
      l = "<" + e + "/>";
    } else {
      l = "<" + e + ">";
      AjouterEchappe(l, v, false);
      l += "</" + e + ">";
    }
    EcrireLigne(l);
  }
  EcrireLigne("</" + FElementTable + ">");
}

void TExportTableXML::Terminer(IPtr<IFluxImportExport>& AFlux) {
  VerifierActif();
  CommencerSiBesoin();
  EcrireLigne("</TABLE>");
  if (FCaracteresRetires > 0)
    TTraceSimple::Tracer(
        KTraceExportTableXML,
        Format(u"%s : %d caractères interdits en XML retirés", {FNomFichier, FCaracteresRetires}),
        1);
  // Built before FChamps is cleared below, as it reads the name, genre and description of the
  // fields: a heading line with the table name, then one line per field with an empty first
  // column.
  UString LStructure = Format(u"%s; %s; %s; %s\r\n",
                              {NomTableStructureXML(FNomTable), u"Nom", u"Genre", u"Description"});
  for (const auto& c : FChamps)
    LStructure += Format(u"%s; %s; %s; %s\r\n",
                         {u"", c->Nom(), TInfoChampDBase::NomGenre(c->Genre()), c->Description()});
  // Rewound so that the flow starts at the first byte; release() then ends this writer's ownership
  // of the stream.
  FStream->SetPosition(0);
  AFlux = Nouveau<TFluxImportExport>(FNomFichier, FStream.release(), true, 0.0, LStructure);
  FTermine = true;
  FChamps.clear();
}

void CreerExportTable(const UString& ANom, uint8_t AFormat, IPtr<IExportTable>& AExport) {
  if (AFormat == 1)
    AExport = Nouveau<TExportTableXML>(ANom + u".XML");
  else
    AExport = Nouveau<TExportDBase>(ANom + u".DBF");
}

}  // namespace tessaron
