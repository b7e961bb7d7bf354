// Reading and building XML documents the way the web-file declarations and
// other readers need it: the children of a given name, a child's text, an
// attribute with a typed default, new nodes. TXmlUtilitaireDonnee owns one
// document made from a text or a file. Documents are parsed by the system's
// XML layer: no DTD is processed and no entity is expanded.
//
// A node name given empty means the node itself in the reading operations.
// The reading operations never raise: they answer false or a nil node.
#pragma once

#include <cstdint>
#include <variant>

#include "foundation/noyau/Chaine.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

// The value of an attribute to set: a text, or a number or Boolean written
// as THttpChaine writes them.
using TValeurAttributXml = std::variant<UString, int64_t, double, bool>;

class TXmlUtilitaire {
 public:
  virtual ~TXmlUtilitaire() = default;

  // The first child of ANoeud named ANom (exact case), nil when none or when
  // ANoeud is nil; then its next sibling of that name.
  static void GetFirst(TNoeudXML& ANoeudCourant, const TNoeudXML& ANoeud, UStringView ANom);
  static void GetNext(TNoeudXML& ANoeudCourant, const TNoeudXML& ANoeud, UStringView ANom);
  // The children named ANom (every child but blank texts when ANom is
  // empty); 0 for nil.
  static int32_t GetNbrNoeuds(const TNoeudXML& ANoeud, UStringView ANom);
  static bool Existe(const TNoeudXML& ANoeud, UStringView ANom);
  // The node exists and its text is not empty.
  static bool ExisteContenu(const TNoeudXML& ANoeud, UStringView ANom);
  static bool GetNoeud(TNoeudXML& ANoeud, const TNoeudXML& APere, UStringView ANom);
  // The node's text, every line break made CR LF; empty and false without
  // the node.
  static bool GetNoeudTexte(UString& ATexte, const TNoeudXML& ANoeud, UStringView ANom);
  // False (and empty) when the node or the attribute is missing.
  static bool GetAttribut(UString& AAttribut, const TNoeudXML& APere, UStringView ANom,
                          UStringView ANomAttribut);
  // Read by THttpChaine; 0 when missing.
  static bool GetCardinalAttribut(uint32_t& AAttribut, const TNoeudXML& APere, UStringView ANom,
                                  UStringView ANomAttribut);
  static bool GetIntegerAttribut(int32_t& AAttribut, const TNoeudXML& APere, UStringView ANom,
                                 UStringView ANomAttribut);
  // A missing attribute sets true and answers false.
  static bool GetBooleanAttribut(bool& AAttribut, const TNoeudXML& APere, UStringView ANom,
                                 UStringView ANomAttribut);

  static TNoeudXML AjouterNoeud(const TNoeudXML& APere, UStringView ANom);
  // A child element holding one text (CDATA) node with ATexte.
  static TNoeudXML CreerNoeudTexte(const TNoeudXML& APere, UStringView ANom, UStringView ATexte);
  static TNoeudXML CreerNoeudCDATA(const TNoeudXML& APere, UStringView ANom, UStringView ATexte);
  // Sets the attribute on the node named ANom; false when there is none.
  static bool AjouterAttribut(const TNoeudXML& APere, UStringView ANom, UStringView ANomAttribut,
                              const TValeurAttributXml& AAttribut);
  // Deletes the child named ANom; with an empty name, ANoeud itself.
  static void DetruireNoeud(const TNoeudXML& ANoeud, UStringView ANom);
  static bool ExisteNoeudsEnfants(const TNoeudXML& ANoeud);
  // Cuts AChaine to ATailleMax characters (ATailleMaxDefaut for -1; no limit
  // for 0). Always true.
  static bool EstTailleCorrecte(UString& AChaine, int32_t ATailleMax, int32_t ATailleMaxDefaut);
};

class TXmlUtilitaireDonnee : public TXmlUtilitaire {
 public:
  // Parsed from the text without the characters XML forbids; an empty text
  // gives an empty document. Raises EXMLDocError when it does not parse.
  explicit TXmlUtilitaireDonnee(UStringView AChaine);
  // Loaded from the file when it exists (empty otherwise); with
  // AEstDocumentXml, declared as version "1.0", encoding "UTF-8".
  TXmlUtilitaireDonnee(UStringView ANomFichier, bool AEstDocumentXml);

  TDocumentXML& Document() { return FDocument; }
  // Gives the root element; true when the document has none.
  bool GetRacine(TNoeudXML& ARacine) const;
  // A new element made the document's root (the former one removed).
  TNoeudXML CreerRacine(UStringView ANom);
  UString Str() const;
  // The root's child named ANomNoeud as XML on one line (no indentation);
  // empty without root or child.
  UString NoeudToStr(UStringView ANomNoeud) const;
  // Writes the document as <root name>.xml in the folder AChemin of the
  // application's data folder (made when missing). A name that would leave
  // that folder, or any failure, writes nothing and raises nothing.
  void Sauver(UStringView AChemin) const;

 private:
  TDocumentXML FDocument;
  TNoeudXML FRacine;
  bool FEstDocumentXml = false;
};

}  // namespace tessaron
