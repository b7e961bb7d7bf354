// The questionnaire document, Moodle XML with the system's own elements: its
// stored form (UTF-8, enciphered with AES-128 unless the options say not),
// its reading from outside bytes, the header of its category question, and
// each question read into a TQuestion or written from one. Stored contents
// are outside input: a size cap, no DOCTYPE (so no entity and no external
// file), a root that must be "quiz", and deciphered bytes taken only when
// their padding is valid and they read as a questionnaire document. Values
// only; one caller at a time per document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/base/ImagesRedimensionnees.h"
#include "school/teaching/QuestionQCM.h"

namespace tessaron {

TS_RESOURCESTRING(RS_QCMLectureContenu, u"Erreur dans la lecture du contenu du questionnaire");
TS_RESOURCESTRING(RS_QCMRacineQuiz, u"Le noeud racine n'est pas un noeud <quiz>");

// A stored content that is not a questionnaire document.
TS_DECLARER_EXCEPTION(EDocumentQCM, Exception);

// The largest stored content read.
inline constexpr size_t KTailleMaxContenuQCM = 32u << 20;
// The key store's value naming the key text of stored contents, and the
// text used when it is absent (the one every stored content was made with).
inline constexpr const char16_t* CReglageCleChiffrementQCM = u"CleChiffrementQCM";
inline constexpr const char16_t* CCleChiffrementQCMParDefaut =
    u"{6D3B9E71-0C4F-4A85-B2D6-97F0E3C18B52}";
// The key text: the key store's machine setting, else the default.
UString CleChiffrementQCM();

// Deciphers AFlux in place; false, AFlux unchanged, when it is no whole
// enciphered message (size or padding).
bool DechiffrerFlux(std::vector<uint8_t>& AFlux, UStringView ACle);
// The document as UTF-8 XML, enciphered unless AEnClair.
std::vector<uint8_t> SerialiserDocumentQCM(const TDocumentXML& ADocument, bool AEnClair,
                                           UStringView ACle);
// The document of a stored content, enciphered or plain. EDocumentQCM
// (RS_QCMLectureContenu, RS_QCMRacineQuiz) otherwise.
TDocumentXML LireDocumentQCM(const std::vector<uint8_t>& AContenu, UStringView ACle);

// The text of the element at APath under ANoeud: its CDATA sections joined
// (a text holding "]]>" is written as several), else its text; empty when
// there is no such element.
UString LireTexte(const TNoeudXML& ANoeud, UStringView APath);
// Appends a "text" element holding the text as CDATA.
TNoeudXML AjouterTexteCDATA(const TNoeudXML& ANoeud, UStringView ATexte);
// Between the first "<ATag>" and the next "</ATag>"; empty when either is
// missing.
UString ExtraireBalise(UStringView ATexte, UStringView ATag);

// The header held by the category question.
UString EnteteQCM(UStringView ATitre, TypeNumerotation ANumerotation, UStringView ANiveau,
                  UStringView AMatiere);
TypeNumerotation NumerotationDeTexte(UStringView ATexte);
// A new document: declaration, root "quiz", category question.
void NouveauDocumentQCM(TDocumentXML& ADocument, UStringView ATitre, UStringView ANiveau,
                        UStringView AMatiere);
// The category question (made when missing) takes the header.
void EcrireCategorie(TDocumentXML& ADocument, UStringView ATitre, TypeNumerotation ANumerotation,
                     UStringView ANiveau, UStringView AMatiere);
// The header of the category question; empty without one.
UString LireEntete(const TDocumentXML& ADocument);

// The question elements that are not the category, in order.
std::vector<TNoeudXML> QuestionsDocumentQCM(const TDocumentXML& ADocument);
// Question AElement read into AQuestion, at position ARang.
void LireQuestionQCM(const TNoeudXML& AElement, int32_t ARang, TQuestion& AQuestion);
// Writes AQuestion as a question element of ARacine before AAvant (or at
// the end). A short answer's answers are first marked right, an essay's
// emptied and marked wrong, in the object too.
TNoeudXML EcrireQuestionQCM(const TNoeudXML& ARacine, const TNoeudXML& AAvant,
                            TQuestion& AQuestion);
// The grade of a question element as the total of grades counts it: its
// defaultgrade truncated, 1 when it is no number.
int32_t NoteDocumentQCM(const TNoeudXML& AElement);

// The "type" name written for a kind; empty for GEQ_Inconnu.
UString NomTypeExerciceQCM(TypeGenreExerciceDeQuestionnaire AGenre);

// The solutions document of ANombre questions read from the document.
TDocumentXML SolutionsQCM(const TDocumentXML& ADocument, int32_t ANombre);

}  // namespace tessaron
