// The string operations shared by every subsystem. Positions count UTF-16
// code units from 1; 0 means "not found".
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Encodage.h"

namespace tessaron {

// Position of the last occurrence of the character, 0 when none.
int DernierePositionCaractere(char16_t ACaractere, UStringView ATexte);
// Position of the last occurrence of the sub-text (occurrences may overlap),
// 0 when none or when the sub-text is empty.
int DernierePosition(UStringView ASousTexte, UStringView ATexte);
// The text followed by spaces up to ALargeur characters.
UString CompleterADroite(UStringView ATexte, int ALargeur);
// The text without the characters up to the space (blanks and control
// characters) at both ends; a view into ATexte.
UStringView Rogner(UStringView ATexte);
// Removes every occurrence of each of ACaracteres.
void SupprimerCaracteres(UString& ATexte, UStringView ACaracteres);
// The part before the first separator; ATexte keeps the part after it. With no
// separator the whole text is returned and ATexte becomes empty.
UString ExtraireJusquA(UString& ATexte, char16_t ASeparateur);
UString ExtraireJusquA(UString& ATexte, UStringView ASeparateur);
bool ContientCaractere(char16_t ACaractere, UStringView ATexte);
// Appends ASeparateur (when ATexte is not empty), then AAjout.
void AjouterAvecSeparateur(UString& ATexte, UStringView AAjout, UStringView ASeparateur);
// AjouterAvecSeparateur with CR LF.
void AjouterLigne(UString& ATexte, UStringView ALigne);

// The parts of the text between separators. At most ANombre parts, the last
// one holding the rest of the text with its separators; a negative ANombre
// means no limit, 0 gives no part. An empty text gives one empty part; an
// empty separator never matches.
std::vector<UString> Decouper(UStringView ATexte, UStringView ASeparateur, int ANombre);
UString Joindre(UStringView ASeparateur, const std::vector<UString>& ATextes);

// Each text with AEchappement before its separators and escape characters,
// followed by ASeparateur (the last one too).
UString EncoderListe(const std::vector<UString>& ATextes, char16_t ASeparateur,
                     char16_t AEchappement);
// The texts of EncoderListe. Raises Exception "Chaîne de caractères tronquée"
// when the text ends with an escape character or after the last separator.
std::vector<UString> DecoderListe(UStringView ATexte, char16_t ASeparateur, char16_t AEchappement);

// The text encoded with AEncodage and decoded again: what the encoding lacks
// comes back as its replacement.
UString NormaliserSelonEncodage(UStringView ATexte, TEncodage AEncodage);
// The text transliterated to US-ASCII, spaces replaced by "_", and the
// characters ? * , " ~ / \ < > : | removed.
UString NomFichierValide(UStringView ATexte);
// Mode 1: lower case; mode 3: lower case transliterated to US-ASCII; other
// modes: the text unchanged.
UString NormaliserPourComparaison(UStringView ATexte, int AMode);

// The name numbered: without a final "_" and digits, cut to ALongueurMax
// less ANombreChiffres less one, then "_" and ANumero written with exactly
// ANombreChiffres digits, zeros in front (Groupe_03, 20, 1, 2: Groupe_01).
// When ANombreChiffres is not below ALongueurMax, or ANumero needs more
// digits, the name followed by "_ERREUR", cut to ALongueurMax.
UString FormaterNomNumerote(UStringView ANom, size_t ALongueurMax, uint32_t ANumero,
                            size_t ANombreChiffres);

namespace detail {
// An integer as the platform's parser reads it: leading spaces, a sign, then
// decimal digits or hexadecimal ones after "$", "x" or "0x"; false when the
// text is not a 32-bit integer.
bool LireEntier(UStringView ATexte, int32_t& AValeur);
}  // namespace detail

}  // namespace tessaron
