/*
 * Turns the bytes of a quiz file into one or more stored quizzes. The bytes are deciphered and
 * parsed, the root element decides the format, and a quiz with a category is read into cleaned,
 * validated questions, while the other known format goes to ImporterNathan. TQuizImportes then
 * gathers the questions into a document and stores it through the quiz service whenever the next
 * grade would pass the point limit. Its calls go in order: Nouveau, Ajouter for each question,
 * then Terminer, without which the last document is lost.
 */
#include "school/teaching/ImportQCM.h"

#include <algorithm>
#include <cwctype>
#include <memory>
#include <string>
#include <string_view>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/EntiteHtml.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_QCM.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/model/grading/TablesScoQCM.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/teaching/DocumentQCM.h"
#include "school/teaching/ImplServiceSco_QCM.h"
#include "school/teaching/UtilitaireImportNathan.h"

namespace tessaron {

namespace import_qcm {

// The most points a quiz may total.
constexpr int64_t KTotalMax = 100;

// Trims every character up to the space, control characters included; a no-break space stays. A
// text of blanks alone gives an empty string.
UString Rogner(UStringView s) {
  size_t a = 0, b = s.size();
  while (a < b && s[a] <= u' ') ++a;
  while (b > a && s[b - 1] <= u' ') --b;
  return UString(s.substr(a, b - a));
}

// The name without folder and extension.
UString NomSansDossierNiExtension(UStringView ANom) {
  const size_t p = ANom.find_last_of(u"/\\");
  UString r(p == UStringView::npos ? ANom : ANom.substr(p + 1));
  const size_t e = r.rfind(u'.');
  // Cuts at the last dot only, so "algebra.v2.xml" gives "algebra.v2". A dot in first place is not
  // taken for an extension, which keeps ".xml" from becoming an empty title.
  if (e != UString::npos && e != 0) r.resize(e);
  return r;
}

// ACherche must not be empty, as the scan moves forward by its length. Inserted text is not
// searched again, so AMis may contain ACherche.
UString Remplacer(UStringView ATexte, UStringView ACherche, UStringView AMis) {
  UString r;
  size_t i = 0;
  for (size_t p; (p = ATexte.find(ACherche, i)) != UStringView::npos; i = p + ACherche.size()) {
    r.append(ATexte.substr(i, p - i));
    r.append(AMis);
  }
  r.append(ATexte.substr(i));
  return r;
}

// The title, level and subject labels of the category's text.
void LireCategorie(const TNoeudXML& ARacine, UStringView ANomFichier, UString& ATitre,
                   UString& ANiveau, UString& AMatiere, bool& ATrouvee) {
  ATitre.clear();
  ANiveau.clear();
  AMatiere.clear();
  TNoeudXML c = SelectionnerNoeud(ARacine, u"question[@type=\"category\"]/category/text");
  if (!c) c = SelectionnerNoeud(ARacine, u"question[@type=\"category\"]/category");
  ATrouvee = static_cast<bool>(c);
  if (!c) return;
  const TNoeudXML d = LireNoeudCDATA(c, u"");
  const UString LTexte = Rogner(d ? d.Valeur() : LireTexteNoeud(c));
  // Only plain text is a title as it stands. Text from a CDATA node gives one just in the two
  // forms tested next; otherwise the title stays empty and the file name replaces it.
  if (!d) ATitre = LTexte;
  if (LTexte.starts_with(u"$")) {
    // Keeps the last step of a category path: "$course$/Algebra/Fractions" gives "Fractions". With
    // no slash, npos + 1 wraps to 0 and the whole text is kept.
    ATitre = LTexte.substr(LTexte.find_last_of(u'/') + 1);
  } else if (LTexte.starts_with(u"<infos>")) {
    ATitre = ExtraireBalise(LTexte, u"name");
    ANiveau = ExtraireBalise(LTexte, u"niveau");
    AMatiere = ExtraireBalise(LTexte, u"matiere");
  }
  if (ATitre.empty()) ATitre = NomSansDossierNiExtension(ANomFichier);
  ATitre = NettoyerTexteQCM(ATitre);
}

// The subjects an imported quiz may name that are made when missing.
struct TMatiereConnue {
  const char16_t* Libelle;
  const char16_t* Code;
};
constexpr TMatiereConnue KMatieresConnues[] = {{u"FRANCAIS", u"FRANC"},
                                               {u"HISTOIRE-GÉOGRAPHIE", u"HIGEO"},
                                               {u"MATHEMATIQUES", u"MATHS"},
                                               {u"ANGLAIS LV1", u"AGL1"},
                                               {u"EDUCATION CIVIQUE", u"EDCIV"}};
constexpr int32_t KCouleurMatiereImportee = 0xC0C0C0;

// The subject of that label, a known one made when missing; 0 for none.
uint32_t MatiereDeLibelle(TBaseXiSco* B, const UString& ALibelle) {
  if (ALibelle.empty()) return 0;
  // The lookup comes first, so a known subject is created once and found by later imports.
  if (const uint32_t m = B->XiMatiere()->ChercherParLibelle(ALibelle)) return m;
  for (const TMatiereConnue& c : KMatieresConnues) {
    if (ALibelle != c.Libelle) continue;
    // Stays 0, meaning no subject, if the service does not fill it in.
    uint32_t m = 0;
    ServiceRequis<IServiceMatiere>(B)->Creer(c.Libelle, c.Code,
                                             B->XiMetaMatiere()->GetNumeroNonDesignee(),
                                             KCouleurMatiereImportee, false, false, m);
    return m;
  }
  return 0;
}

// Compares exactly, so the caller must pass the name in lower case and without its slash.
bool EstBaliseGardee(UStringView ANom) {
  for (UStringView g : {u"br", u"ol", u"ul", u"li", u"p", u"div"})
    if (ANom == g) return true;
  return false;
}

}  // namespace import_qcm

using namespace import_qcm;

UString SimplifierHTMLQCM(UStringView ATexte) {
  UString r;
  size_t i = 0;
  while (i < ATexte.size()) {
    const size_t a = ATexte.find(u'<', i);
    const size_t b = a == UStringView::npos ? a : ATexte.find(u'>', a);
    // A "<" that no ">" follows ends the scan; the rest of the text, that sign included, is copied
    // unchanged after the loop.
    if (b == UStringView::npos) break;
    r.append(ATexte.substr(i, a - i));
    const UStringView LBalise = ATexte.substr(a + 1, b - a - 1);
    size_t d = LBalise.starts_with(u"/") ? 1 : 0;
    // The name stops at the first character that is not alphanumeric: "br/" gives "br" and "/LI"
    // gives "LI", since d skips the slash. A comment's "!--" gives an empty name, so that tag is
    // dropped.
    size_t f = d;
    while (f < LBalise.size() && (std::iswalnum(LBalise[f]) != 0)) ++f;
    UString LNom(LBalise.substr(d, f - d));
    for (char16_t& c : LNom)
      if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    i = b + 1;
    if (LNom == u"table" && d == 0) {
      // The whole table, cells included, gives way to the marker. With no closing tag, everything
      // after the opening one is dropped too.
      const size_t z = ATexte.find(u"</table>", i);
      r.append(u"[TABLEAU]");
      if (z != UStringView::npos)
        i = z + 8;
      else
        i = ATexte.size();
    } else if (EstBaliseGardee(LNom)) {
      r.append(ATexte.substr(a, b - a + 1));
    }
  }
  if (i < ATexte.size()) r.append(ATexte.substr(i));
  return r;
}

// Used for titles as well as for the answers, associations and feedback of questions.
UString NettoyerTexteQCM(UStringView ATexte) {
  const UString r = SimplifierHTMLQCM(ATexte);
  try {
    // If building the table throws, the static remains uninitialised and the next call tries
    // again; meanwhile the text comes back with its tags simplified but its entities undecoded.
    static const TEntitesHtml LEntites;
    return DecoderEntites(r, LEntites, false);
  } catch (const Exception&) {
    return r;
  }
}

// Takes the bytes by value because they are deciphered in place; the caller's copy is untouched.
// An oversized, unparsable or DOCTYPE-bearing input leaves ADocument empty and answers false.
bool ChargerDocumentImportQCM(std::vector<uint8_t> AOctets, UStringView ACle,
                              TDocumentXML& ADocument) {
  ADocument = TDocumentXML();
  if (AOctets.size() > KTailleMaxImportQCM) return false;
  DechiffrerFlux(AOctets, ACle);
  try {
    ADocument.ChargerOctets(
        std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  } catch (const Exception&) {
    ADocument = TDocumentXML();
    return false;
  }
  // No declaration of a document type, so none of its entities.
  for (const TNoeudXML& n : ADocument.Document().Enfants())
    if (n.TypeNoeud() == DOCUMENT_TYPE_NODE) {
      ADocument = TDocumentXML();
      return false;
    }
  return static_cast<bool>(ADocument.DocumentElement());
}

// Answers 0 for a "quiz" root with a category, 1 for the format ImporterNathan reads, and 2 for
// the rest. A quiz without a category is therefore 2, and ImporterQCM creates nothing from it.
int32_t DetecterFormatQCM(const TDocumentXML& ADocument) {
  const TNoeudXML r = ADocument.DocumentElement();
  if (!r) return 2;
  if (r.Nom() == u"bdExoInteract") return 1;
  if (r.Nom() == u"quiz" && (SelectionnerNoeud(r, u"question[@type=\"category\"]/category/text") ||
                             SelectionnerNoeud(r, u"question[@type=\"category\"]/category")))
    return 0;
  return 2;
}

// Leaves a statement with gaps of one kind only, list or not, the first gap deciding. In
// "{1:MC:=a~b} and {1:SHORTANSWER:=c}" the first is a list, so the second is removed, " and "
// stays, AListe is true and the answer is true. AEnonce changes only when a gap was removed, but
// AListe is set in either case.
bool NormaliserTrousQCM(UString& AEnonce, bool& AListe) {
  UString r;
  bool LPremier = true, LSupprime = false;
  AListe = false;
  size_t i = 0;
  while (i < AEnonce.size()) {
    const size_t a = AEnonce.find(u'{', i);
    const size_t b = a == UString::npos ? UString::npos : AEnonce.find(u'}', a);
    if (b == UString::npos) break;
    const UStringView LTrou = UStringView(AEnonce).substr(a, b - a + 1);
    const bool LListe = LTrou.find(u":MULTICHOICE:") != UStringView::npos ||
                        LTrou.find(u":MC:") != UStringView::npos;
    r.append(AEnonce, i, a - i);
    if (LPremier) {
      AListe = LListe;
      LPremier = false;
    }
    if (LListe == AListe)
      r.append(LTrou);
    else
      LSupprime = true;
    i = b + 1;
  }
  if (i < AEnonce.size()) r.append(AEnonce, i, UString::npos);
  if (LSupprime) AEnonce = r;
  return LSupprime;
}

TArrayQuestions LireQuestionsMoodle(const TDocumentXML& ADocument, UStringView ANomFichier,
                                    UString& ATitre, UString& ANiveau, UString& AMatiere,
                                    TComptesImportQCM& AComptes) {
  AComptes = TComptesImportQCM();
  TArrayQuestions r;
  const TNoeudXML LRacine = ADocument.DocumentElement();
  if (!LRacine || LRacine.Nom() != u"quiz") throw EDocumentQCM(Charger(RS_QCMRacineQuiz));
  bool LCategorie = false;
  LireCategorie(LRacine, ANomFichier, ATitre, ANiveau, AMatiere, LCategorie);
  if (!LCategorie) return r;
  const std::vector<TNoeudXML> LQuestions = QuestionsDocumentQCM(ADocument);
  AComptes.Trouvees = int32_t(LQuestions.size());
  for (size_t i = 0; i < LQuestions.size(); ++i) {
    auto q = std::make_unique<TQuestion>();
    try {
      // Thrown to reach the catch below: each question past the limit is counted as ignored and
      // the earlier ones are kept.
      if (i >= KQuestionsMaxImportQCM) throw Exception(u"trop de questions");
      LireQuestionQCM(LQuestions[i], int32_t(i), *q);
    } catch (const Exception&) {
      ++AComptes.Ignorees;
      continue;
    }
    if (q->FType >= GEQ_Inconnu && size_t(q->FType) < AComptes.ParType.size())
      ++AComptes.ParType[q->FType];
    // "\r\n" must be replaced before "\n", or a Windows line end would leave a stray "\r" in front
    // of its break.
    q->SetEnonceHTML(Remplacer(Remplacer(q->EnonceHTML(), u"\r\n", u"<br />"), u"\n", u"<br />"));
    if (q->FType == GEQ_Inconnu) {
      ++AComptes.Ignorees;
      continue;
    }
    if (q->FType == GEQ_ClozeField) {
      UString e = q->EnonceHTML();
      bool LListe = false;
      if (NormaliserTrousQCM(e, LListe)) {
        q->SetEnonceHTML(e);
        ++AComptes.Converties;
      }
      // Outside the test above, because a statement whose gaps are all lists needs no rewriting
      // and still has to change type.
      if (LListe) q->FType = GEQ_ClozeVariable;
    }
    for (auto& e : q->Elements()) {
      e->FFeedback = NettoyerTexteQCM(e->FFeedback);
      e->FAnswer = NettoyerTexteQCM(e->FAnswer);
      e->FAssociation = NettoyerTexteQCM(e->FAssociation);
    }
    UString LMessage;
    // Runs after the cleaning and the change of type, so it judges the question as it will be
    // stored. The message is not passed on.
    if (!q->ValidationQuestion(LMessage)) {
      ++AComptes.Ignorees;
      continue;
    }
    r.push_back(std::move(q));
  }
  return r;
}

TQuizImportes::TQuizImportes(TBaseXiSco* ABase, TypeGenreProprietaireQuestionnaire AGenre,
                             uint32_t AProprietaire, UStringView ANomFichierInstall,
                             TComptesImportQCM& AComptes)
    : FBase(ABase),
      FGenre(AGenre),
      FProprietaire(AProprietaire),
      FNomFichierInstall(ANomFichierInstall),
      FComptes(AComptes),
      FEnClair(OptionsNebrix().InhiberChiffrementQCM),
      FCle(CleChiffrementQCM()) {}

// Starts an empty document with zeroed counters, and keeps the three labels for the documents
// Ajouter may open later.
void TQuizImportes::Nouveau(const UString& ATitre, const UString& ANiveau,
                            const UString& AMatiere) {
  FTitre = ATitre;
  FNiveau = ANiveau;
  FMatiere = AMatiere;
  FDocument = TDocumentXML();
  NouveauDocumentQCM(FDocument, FTitre, FNiveau, FMatiere);
  FTotal = 0;
  FNombre = 0;
}

int32_t TQuizImportes::Ajouter(TQuestion& AQuestion, int64_t ANote) {
  int32_t r = 0;
  // With 80 points held, a grade of 30 would make 110, so the current document is stored and a new
  // one begun; a grade of 20 makes exactly 100 and fits. The FNombre test avoids storing a
  // document without questions.
  if (FTotal + ANote > KTotalMax && FNombre > 0) {
    Creer(0);
    r = 1;
    FDocument = TDocumentXML();
    NouveauDocumentQCM(FDocument, FTitre + u" - 1", FNiveau, FMatiere);
    FTotal = 0;
    FNombre = 0;
  }
  // Still true only for a question that exceeds the limit by itself, say 120 points. It is left
  // out, yet r may be 1, since the document before it has just been closed.
  if (FTotal + ANote > KTotalMax) {
    if (size_t(AQuestion.FType) < FComptes.ParType.size()) --FComptes.ParType[AQuestion.FType];
    --FComptes.Trouvees;
    ++FComptes.Ignorees;
    return r;
  }
  EcrireQuestionQCM(FDocument.DocumentElement(), {}, AQuestion);
  FTotal += ANote;
  ++FNombre;
  return r;
}

// Stores what is pending and answers 1, or 0 when there is nothing. The counters are cleared after
// Creer, which passes FNombre to the service; a second call then does nothing.
int32_t TQuizImportes::Terminer(int32_t AIndex) {
  if (FNombre == 0) return 0;
  Creer(AIndex);
  FNombre = 0;
  FTotal = 0;
  return 1;
}

namespace import_qcm {
// The installed file's own name, without the folders of its path.
UString NomFichierInstalle(UStringView AChemin) {
  const size_t p = AChemin.find_last_of(u"/\\");
  return UString(p == UStringView::npos ? AChemin : AChemin.substr(p + 1));
}
}  // namespace import_qcm

void TQuizImportes::Creer(int32_t AIndex) {
  TBaseXiSco* B = FBase;
  // Index 0 keeps the bare title, while index 1 adds " - 2".
  const UString t = AIndex < 1 ? FTitre : FTitre + u" - " + U(std::to_string(AIndex + 1));
  TFluxSerialisable f;
  f.Octets() = SerialiserDocumentQCM(FDocument, FEnClair, FCle);
  // Points at the local stream f, which must outlive the service call below.
  const TFluxSerialisable* p = &f;
  TypeQCM x;
  B->XiQCM()->ValeursParDefaut(x);
  const uint32_t m = MatiereDeLibelle(B, FMatiere);
  // An unknown level becomes 0; unlike the known subjects, it is not created.
  const uint32_t n = FNiveau.empty() ? 0 : B->XiNiveau()->ChercherParLibelle(FNiveau);
  uint32_t c = 0;
  IPtr<IServiceQCM> s = ServiceRequis<IServiceQCM>(B);
  if (FNomFichierInstall.empty())
    s->Creer(t, FGenre, FProprietaire, FGenre, FProprietaire, p, m, n, x.StatutPrive,
             x.AutoriserLaNavigation, x.ModeDiffusionCorrige, x.DureeMaxQCM, x.MelangerLesQuestions,
             x.MelangerLesReponses, x.RessentiRepondant, x.NombreQuestionsSoumises, FNombre, c);
  else
    s->CreerDepuisInstallation(t, import_qcm::NomFichierInstalle(FNomFichierInstall), FGenre,
                               FProprietaire, FGenre, FProprietaire, p, m, n, x.StatutPrive,
                               x.AutoriserLaNavigation, x.ModeDiffusionCorrige, x.DureeMaxQCM,
                               x.MelangerLesQuestions, x.MelangerLesReponses, x.RessentiRepondant,
                               x.NombreQuestionsSoumises, FNombre, c);
  // c stays 0 when no quiz was created, and there is then nothing to reload.
  if (!c) return;
  // The solutions of the stored content.
  TQuestionnaireBase LModele(B);
  if (LModele->AssignerQCM(c) && LModele->ChargerDocument()) LModele->EnregistrerDocument();
}

int32_t ImporterQCM(TBaseXiSco* B, const std::vector<uint8_t>& AOctets, UStringView ANomFichier,
                    TypeGenreProprietaireQuestionnaire AGenre, uint32_t AProprietaire,
                    uint32_t AIdentEditeur, TComptesImportQCM& AComptes,
                    UStringView ANomFichierInstall) {
  // Reset before the early returns, so a refused file reports zero counts and not those of an
  // earlier import.
  AComptes = TComptesImportQCM();
  TDocumentXML d;
  if (!ChargerDocumentImportQCM(AOctets, CleChiffrementQCM(), d)) return 0;
  switch (DetecterFormatQCM(d)) {
    case 0:
      break;
    case 1:
      return ImporterNathan(B, d, ANomFichier, gnNotion, AGenre, AProprietaire, AIdentEditeur,
                            AComptes, ANomFichierInstall);
    default:
      return 0;
  }
  UString LTitre, LNiveau, LMatiere;
  TArrayQuestions LQuestions =
      LireQuestionsMoodle(d, ANomFichier, LTitre, LNiveau, LMatiere, AComptes);
  TQuizImportes q(B, AGenre, AProprietaire, ANomFichierInstall, AComptes);
  q.Nouveau(LTitre, LNiveau, LMatiere);
  int32_t LCrees = 0;
  // A question counts for the grade its file gives it, as the total of a
  // document counts it (the question itself holds at most 20).
  const std::vector<TNoeudXML> LElements = QuestionsDocumentQCM(d);
  for (auto& x : LQuestions) {
    x->FIdentEditeur = AIdentEditeur;
    // The rank in the file, not the position in LQuestions, finds the element: if the file's first
    // question was ignored, the first one kept has rank 1.
    const size_t r = size_t(x->FRangFichier);
    const int64_t LNote =
        r < LElements.size() ? std::max(NoteDocumentQCM(LElements[r]), 1) : x->Note();
    LCrees += q.Ajouter(*x, LNote);
  }
  // LCrees is also the index of the last quiz: after one split it is 1, which gives the " - 2"
  // title. With no usable question, Terminer adds 0.
  return LCrees + q.Terminer(LCrees);
}

bool ImporterFichierInstallationQCM(TBaseXiSco* B, const UString& AFichier,
                                    TypeGenreProprietaireQuestionnaire AGenre,
                                    const UString& ANomInstallation, uint32_t AAuteur,
                                    uint32_t AProprietaire) {
  // Measured before reading, so an oversized file is never loaded; the length is tested again
  // afterwards, as the file may have grown in between.
  const int64_t LTaille = TFile::GetSize(AFichier);
  if (LTaille < 0 || uint64_t(LTaille) > KTailleMaxImportQCM) return false;
  std::string LOctets;
  if (!LireFichierEntier(TPath::VersNatif(AFichier), LOctets) ||
      LOctets.size() > KTailleMaxImportQCM)
    return false;
  // AAuteur serves only to find the publisher's identifier, which stays 0 for another genre or a
  // missing record.
  const uint32_t LIdentEditeur = AGenre == GPQ_Editeur && B->XiQCMEditeur()->ArticleExiste(AAuteur)
                                     ? B->XiQCMEditeur()->GetIdent(AAuteur)
                                     : 0;
  TComptesImportQCM c;
  // AFichier supplies the fallback title, while ANomInstallation is the name recorded with the
  // quiz.
  return ImporterQCM(B, std::vector<uint8_t>(LOctets.begin(), LOctets.end()), AFichier, AGenre,
                     AProprietaire, LIdentEditeur, c, ANomInstallation) > 0;
}

}  // namespace tessaron
