// The complete base stream: what a client downloads when it takes the whole
// base file (or the whole file but some stored tables), and what it sends
// back with an upload. Through a TBinaryFormatterWithSize in UTF-8: the base
// file's path as a string, then a 32-bit size and the file's bytes.
//
// Also the writing of a base file from its skeleton (the file, or its two
// headers alone, without some stored tables), which the minimal stream's
// header shares. Used by the production of base streams and by the skeleton
// manager. Main thread only, like the base.
#pragma once

#include <cstdint>
#include <vector>

#include "database/NetFormatter.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TNetBase;
class TSqueletteNetFichier;
class TStream;
struct IBinaryFormatter;
struct IFormatter;

// Writes the complete stream of ABase into AFlux (owned by the caller):
// the whole file, or without the stored tables ANetDonneesAFiltrer names
// (EcrireFluxBaseFiltre). Every failure goes on to the caller (the stream
// then holds what was written so far and is no complete stream):
// EExceptionEcritureFichier when the base has no file to send.
void EcrireFluxCompletBase(TNetBase* ABase, const std::vector<UString>& ANetDonneesAFiltrer,
                           TStream* AFlux);

// The base file without the named stored tables, its base header's table
// count lowered accordingly, as one size-framed block of AFormatter. The
// whole file when its layout cannot walk it for a skeleton or the walk
// fails. Raises EExceptionFormatFichierInconnu when no layout of the base
// reads its file; a failure to write goes on.
void EcrireFluxBaseFiltre(TNetBase* ABase, const std::vector<UString>& ANetDonneesAFiltrer,
                          IBinaryFormatter* AFormatter);

// What a file is written with from its skeleton: its headers alone (the
// minimal stream's header), or the whole file.
enum TypeEcritureSquelette : uint8_t { ES_EntetesSeuls, ES_FichierComplet };

// Writes into ADestination, at its position, the bytes of the file ASource
// reads (the file whose skeleton is ASquelette): its headers, the base
// header's table count set to the stored tables kept, then with
// ES_FichierComplet every later byte of the file but the stored tables
// ANetDonneesExclues names. The source's position is put back. Raises
// EReadError when the file does not hold what its skeleton says,
// EExceptionEcritureFichier when the skeleton has no section to end the
// headers or its base header is not where it ends them.
void EcrireDepuisSquelette(IFormatter* ASource, const TSqueletteNetFichier& ASquelette,
                           TStream* ADestination, const std::vector<UString>& ANetDonneesExclues,
                           TypeEcritureSquelette AEcriture);

// A formatter of the layout that reads the base's open file (found by its
// signature through the base's layouts), over the file's stream. Raises
// EExceptionFormatFichierInconnu when no layout reads it,
// EExceptionEcritureFichier when the base has no file container,
// EInvalidOperation when its file is not open.
TNetFormatterPossede FormateurFichierBase(TNetBase* ABase);

}  // namespace tessaron
